/*
 * Registers the scene's list of screens for lookup from elsewhere and sets the starting state.
 * PopUpEvent opens entries of this list by index, so their order matters.
 */
#include "foundation/screens/UISceneManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "foundation/wiring/ServiceSlot.h"
#include "foundation/screens/UIScene.h"

UISceneManager* UISceneManager::Instance() {
  return ServiceSlot<UISceneManager>::registered();
}

void UISceneManager::Awake() {
  if (!Instance()) ServiceSlot<UISceneManager>::Register(*this);
}

void UISceneManager::Start() {
  for (const auto& scene : scenes)
    if (scene) scene->OnStart();
  // This has to follow the loop, because OnStart deactivates each screen, the first included.
  if (!scenes.empty() && scenes.front()) scenes.front()->gameObject().SetActive(true);
}

void UISceneManager::OpenMapEditor() {
  engine::SceneManager::LoadScene("Map Editor");
}
