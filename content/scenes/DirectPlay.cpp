#include "content/scenes/DirectPlay.h"

#include <memory>
#include <vector>

#include "content/scenes/AutoLauncher.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/save/PlayerPersistentData.h"
#include "foundation/scenes/LoadUIAsync.h"
#include "gameplay/showcase/TumbraVisualMenu.h"

namespace direct_play {
namespace {

// The run scene of the earlier screens, which a start straight into it plays the choice in.
constexpr const char* kEarlierRunScene = "first-generation-run";

// Whether every chosen item exists; logs the first that does not.
bool ItemsExist(const BootChoice& choice, const GameData& data) {
  struct Pick {
    const char* kind;
    const std::optional<int>& id;
    const std::vector<ItemTemplate>& pool;
    bool noneAllowed;
  };
  for (const Pick& p : {Pick{"doll", choice.doll, data.dollPoolPrefab, false},
                        Pick{"vehicle", choice.vehicle, data.vehiclePoolPrefab, true},
                        Pick{"kit", choice.kit, data.kitPoolPrefab, true}}) {
    if (!p.id || (p.noneAllowed && *p.id == -1) || FindItem(p.pool, *p.id)) continue;
    engine::Log::Error("there is no {} {}; the runs keep the player's choices", p.kind, *p.id);
    return false;
  }
  return true;
}

void ApplyItems(const BootChoice& choice, const GameData& data, PlayerPersistentData& player) {
  if (!choice.doll && !choice.vehicle && !choice.kit) return;
  if (!ItemsExist(choice, data)) return;
  // Played whether the profile owns them or not, as in a headless run.
  player.UnlockAll = true;
  if (choice.doll) player.SetLastDollID(*choice.doll);
  if (choice.vehicle) player.SetLastVehicleID(*choice.vehicle);
  if (choice.kit) player.SetLastKitID(*choice.kit);
}

// Makes the level the catalogue's choice for the next run; whether there is such a level.
bool ChooseLevel(int levelID, GameData& data) {
  for (const LevelTemplate& level : data.levelList) {
    if (level.levelID != levelID) continue;
    data.levelPrefab = level;
    // A level the profile does not own is played as owned, so its end screen offers the replay.
    if (PlayerPersistentData* player = PlayerPersistentData::instance();
        player && !player->hasShopItem(level.key(), levelID))
      player->UnlockAll = true;
    return true;
  }
  return false;
}

void PlayLevel(int levelID, GameData& data) {
  LoadUIAsync* loader = LoadUIAsync::instance();
  if (!loader) {
    engine::Log::Error("level {}: the scene loader is missing", levelID);
    return;
  }
  if (ChooseLevel(levelID, data))
    loader->LoadGameplay();
  else
    engine::Log::Error("there is no level {}; staying on the menu", levelID);
}

}  // namespace

void ChooseFromBoot(const BootChoice& choice) {
  auto once = std::make_shared<engine::SubscriptionId>();
  *once = engine::SceneManager::sceneLoaded().Subscribe([choice, once](engine::Scene& scene) {
    const bool earlierRun = scene.name() == kEarlierRunScene;
    if (scene.name() != "menu" && !earlierRun) return;
    engine::SceneManager::sceneLoaded().Unsubscribe(*once);
    GameData* data = GameData::instance();
    PlayerPersistentData* player = PlayerPersistentData::instance();
    if (!data || !player) {
      engine::Log::Error("the catalogue or the player's data is missing; nothing chosen");
      return;
    }
    ApplyItems(choice, *data, *player);
    if (!choice.level) return;
    if (earlierRun) {
      // Opened at start: its run has not spawned yet and plays the chosen level.
      if (!ChooseLevel(*choice.level, *data))
        engine::Log::Error("there is no level {}; the first level plays", *choice.level);
      return;
    }
    // The menu is only passed through: its title showcase does not play, so the run draws
    // the same random numbers as it would from a menu without one.
    if (TumbraVisualMenu::Instance) TumbraVisualMenu::Instance->SetEnabled(false);
    PlayLevel(*choice.level, *data);
  });
}

void AutoLaunch(float power, int runs) {
  engine::GameObject* object = engine::GameObject::Create("AutoLauncher");
  auto& launcher = object->AddComponent<AutoLauncher>();
  launcher.power = power;
  launcher.runs = runs;
  engine::DontDestroyOnLoad(*object);
}

}  // namespace direct_play
