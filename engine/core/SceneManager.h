#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace engine {

class Scene;

// The state of an asynchronous scene load. Progress climbs over a few frames to 0.9; a load
// whose activation is held stays at exactly 0.9 until allowSceneActivation is set. On
// activation the old scene is unloaded, the new one is built, isDone turns true and
// progress reads 1.
class AsyncOperation {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool allowSceneActivation = true;

 private:
  friend class Engine;
  friend class SceneManager;
  float progress_ = 0.0f;
  bool done_ = false;
  int stage_ = 0;
  bool immediate_ = false;  // LoadScene: activates in the next flush, never held
};

using SceneBuilder = std::function<void(Scene&)>;

class SceneManager {
 public:
  // Appends a scene to the build list; its index is its position.
  static void AddToBuildList(std::string name, SceneBuilder builder);
  static int sceneCountInBuildSettings();
  static int BuildIndexOf(std::string_view name);  // -1 when not in the list
  static std::string_view NameOf(int buildIndex);  // empty when out of range
  static const SceneBuilder* BuilderOf(int buildIndex);
  // Empties the build list (tests).
  static void ClearBuildList();

  // Both load at the frame's structural change point; LoadScene activates in this frame's
  // flush, LoadSceneAsync stages over frames. An unknown name or index is logged and
  // yields null.
  static void LoadScene(std::string_view name);
  static void LoadScene(int buildIndex);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);

  static Scene& GetActiveScene();
  // The scene that holds objects marked to survive loads.
  static Scene& persistentScene();

  // Raised after a scene has been built and its objects woken.
  static Event<Scene&>& sceneLoaded();
};

// Moves a root object (or the root of the given object) to the persistent scene.
class GameObject;
void DontDestroyOnLoad(GameObject& object);

}  // namespace engine
