/*
 * Looks a scene name up in the SceneManager's build list, taking a negative index as unknown and
 * listing the known names in the error then.
 */
#include "app/StartScene.h"

#include "engine/core/SceneManager.h"

std::optional<int> StartSceneIndex(const std::string& name, std::string& error) {
  if (name.empty()) return 0;
  if (const int index = engine::SceneManager::BuildIndexOf(name); index >= 0) return index;
  error = "--scene: no scene '" + name + "' in the build list; the scenes are";
  const int count = engine::SceneManager::sceneCountInBuildSettings();
  for (int i = 0; i < count; ++i)
    error += (i == 0 ? " " : ", ") + std::string(engine::SceneManager::NameOf(i));
  return std::nullopt;
}
