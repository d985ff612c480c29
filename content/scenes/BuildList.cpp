#include "content/scenes/BuildList.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

void RegisterScenes() {
  engine::SceneManager::AddToBuildList("Boot",
                                       [](engine::Scene&) { engine::GameObject::Create("Boot"); });
}
