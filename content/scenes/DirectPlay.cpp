#include "content/scenes/DirectPlay.h"

#include "content/scenes/AutoLauncher.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/scenes/LoadUIAsync.h"

namespace direct_play {

void PlayLevelFromBoot(int levelID) {
  auto once = std::make_shared<engine::SubscriptionId>();
  *once = engine::SceneManager::sceneLoaded().Subscribe([levelID, once](engine::Scene& scene) {
    if (scene.name() != "menu") return;
    engine::SceneManager::sceneLoaded().Unsubscribe(*once);
    GameData* data = GameData::instance();
    LoadUIAsync* loader = LoadUIAsync::instance();
    if (!data || !loader) {
      engine::Log::Error("level {}: the catalogue or the scene loader is missing", levelID);
      return;
    }
    for (const LevelTemplate& level : data->levelList) {
      if (level.levelID != levelID) continue;
      data->levelPrefab = level;
      loader->LoadGameplay();
      return;
    }
    engine::Log::Error("there is no level {}; staying on the menu", levelID);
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
