#include "content/scenes/DirectPlay.h"

#include <fmt/format.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "content/scenes/AutoLauncher.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/catalogue/items/ItemTemplate.h"
#include "foundation/catalogue/items/LevelTemplate.h"
#include "foundation/save/PlayerPersistentData.h"
#include "foundation/scenes/LoadUIAsync.h"
#include "gameplay/showcase/TumbraVisualMenu.h"

namespace direct_play {
namespace {

// The run scene of the earlier screens, which a start straight into it plays the choice in.
constexpr const char* kEarlierRunScene = "first-generation-run";

// A choice the game cannot play ends the start with exit code 1 rather than playing another.
// Said on stderr, not in the debug log, which the launcher switches off.
void RefuseChoice(const std::string& why) {
  std::fprintf(stderr, "tumbra: %s\n", why.c_str());
  engine::Application::Quit(1);
}

// The first chosen item the catalogue does not have, as a refusal; empty when all exist.
std::string MissingItem(const BootChoice& choice, const GameData& data) {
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
    return fmt::format("there is no {} {}", p.kind, *p.id);
  }
  return {};
}

// Whether the chosen items exist; when they do, they become the player's choices.
bool ApplyItems(const BootChoice& choice, const GameData& data, PlayerPersistentData& player) {
  if (!choice.doll && !choice.vehicle && !choice.kit) return true;
  if (const std::string missing = MissingItem(choice, data); !missing.empty()) {
    RefuseChoice(missing);
    return false;
  }
  // Played whether the profile owns them or not, as in a headless run.
  player.UnlockAll = true;
  if (choice.doll) player.SetLastDollID(*choice.doll);
  if (choice.vehicle) player.SetLastVehicleID(*choice.vehicle);
  if (choice.kit) player.SetLastKitID(*choice.kit);
  return true;
}

// Makes the level the catalogue's choice for the next run; refuses the start when there is
// no such level.
bool ChooseLevel(int levelID, GameData& data) {
  const LevelTemplate* level = FindLevel(data.levelList, levelID);
  if (!level) {
    RefuseChoice(fmt::format("there is no level {}", levelID));
    return false;
  }
  data.levelPrefab = *level;
  // A level the profile does not own is played as owned, so its end screen offers the replay.
  if (PlayerPersistentData* player = PlayerPersistentData::instance();
      player && !player->hasShopItem(level->key(), levelID))
    player->UnlockAll = true;
  return true;
}

void PlayLevel(int levelID, GameData& data) {
  LoadUIAsync* loader = LoadUIAsync::instance();
  if (!loader)
    RefuseChoice(fmt::format("level {}: the scene loader is missing", levelID));
  else if (ChooseLevel(levelID, data))
    loader->LoadGameplay();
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
      RefuseChoice("the catalogue or the player's data is missing; nothing chosen");
      return;
    }
    if (!ApplyItems(choice, *data, *player) || !choice.level) return;
    if (earlierRun) {
      // Opened at start: its run has not spawned yet and plays the chosen level.
      ChooseLevel(*choice.level, *data);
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
