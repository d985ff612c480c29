#include "content/scenes/BuildList.h"

#include "content/scenes/EditorScene.h"
#include "content/scenes/FirstGenerationMenuScene.h"
#include "content/scenes/FirstGenerationRunScene.h"
#include "content/scenes/GameplayScene.h"
#include "content/scenes/MenuScene.h"
#include "content/scenes/PersistentServices.h"
#include "content/scenes/VersusScene.h"
#include "content/screens/LauncherScreens.h"
#include "content/screens/menu/RankingPopup.h"
#include "content/screens/run/RunScreens.h"
#include "content/screens/shop/BoosterPopup.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "foundation/boot/GameLoaderStart.h"
#include "menus/seasonal/ChristmasEvent.h"

namespace {

// Build index 0: the services, the splash and the boot object, which moves on to the
// launcher.
void BuildBoot(engine::Scene&) {
  EnsurePersistentServices();
  BuildBootSplash();
  engine::GameObject::Create("GameLoaderStart")->AddComponent<GameLoaderStart>();
}

// Build index 1: the loading bar in front of the menu, and the season's switch: the
// Christmas theme shows while it is set.
void BuildLauncher(engine::Scene&) {
  BuildLauncherScreen();
  engine::GameObject::Create("CheckChristmasEvent")
      ->AddComponent<CheckChristmasEvent>()
      .isChristmasEvent = false;
}

// Build index 2: the menu, after the services and the facade it reads when it wakes.
void BuildMenu(engine::Scene&) {
  EnsurePersistentServices();
  BuildMenuScene();
}

}  // namespace

void RegisterScenes() {
  RegisterRankingDoor();
  engine::SceneManager::AddToBuildList("Boot", BuildBoot);
  engine::SceneManager::AddToBuildList("Launcher", BuildLauncher);
  engine::SceneManager::AddToBuildList("menu", BuildMenu);
  RegisterRunScreens();
  RegisterBoosterPopup();
  engine::SceneManager::AddToBuildList("gameplay", BuildGameplayScene);
  RegisterMapScenes();
  RegisterVersus();
  engine::SceneManager::AddToBuildList("first-generation-menu", BuildFirstGenerationMenuScene);
  engine::SceneManager::AddToBuildList("first-generation-run", BuildFirstGenerationRunScene);
}
