/*
 * Keeps the list of scene builders and turns load requests into entries in the engine's queue,
 * which AdvanceLoads works off from the front. The load calls only check the index and enqueue;
 * the swap comes later, when ActivateScene tears down the active scene, builds the next and raises
 * sceneLoaded. Caller and queue share the AsyncOperation, so progress written here is visible to
 * the caller. Objects moved to the persistent scene are no longer among the active scene's roots
 * and so outlive the swap.
 */
#include "engine/core/SceneManager.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

struct BuildEntry {
  std::string name;
  SceneBuilder builder;
};

std::vector<BuildEntry>& BuildList() {
  static std::vector<BuildEntry> list;
  return list;
}

}  // namespace

void SceneManager::AddToBuildList(std::string name, SceneBuilder builder) {
  auto& list = BuildList();
  for (auto& entry : list)
    if (entry.name == name) {
      // Replacing the builder in place keeps the build index of every entry unchanged.
      entry.builder = std::move(builder);
      return;
    }
  list.push_back({std::move(name), std::move(builder)});
}

void SceneManager::ClearBuildList() {
  BuildList().clear();
}

int SceneManager::sceneCountInBuildSettings() {
  return static_cast<int>(BuildList().size());
}

int SceneManager::BuildIndexOf(std::string_view name) {
  const auto& list = BuildList();
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].name == name) return static_cast<int>(i);
  return -1;
}

std::string_view SceneManager::NameOf(int buildIndex) {
  const auto& list = BuildList();
  if (buildIndex < 0 || buildIndex >= static_cast<int>(list.size())) return {};
  return list[static_cast<std::size_t>(buildIndex)].name;
}

const SceneBuilder* SceneManager::BuilderOf(int buildIndex) {
  const auto& list = BuildList();
  if (buildIndex < 0 || buildIndex >= static_cast<int>(list.size())) return nullptr;
  // Points into the list, so the pointer holds only until the build list is next changed.
  return &list[static_cast<std::size_t>(buildIndex)].builder;
}

void SceneManager::LoadScene(std::string_view name) {
  const int index = BuildIndexOf(name);
  if (index < 0) {
    Log::Error("Scene '{}' is not in the build list", name);
    return;
  }
  LoadScene(index);
}

void SceneManager::LoadScene(int buildIndex) {
  if (!BuilderOf(buildIndex)) {
    Log::Error("Scene index {} is not in the build list", buildIndex);
    return;
  }
  auto op = std::make_shared<AsyncOperation>();
  op->immediate_ = true;
  Engine::Current().loads_.push_back({buildIndex, std::move(op)});
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
  const int index = BuildIndexOf(name);
  if (index < 0) {
    Log::Error("Scene '{}' is not in the build list", name);
    return nullptr;
  }
  return LoadSceneAsync(index);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
  if (!BuilderOf(buildIndex)) {
    Log::Error("Scene index {} is not in the build list", buildIndex);
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  Engine::Current().loads_.push_back({buildIndex, op});
  return op;
}

Scene& SceneManager::GetActiveScene() {
  return Engine::Current().activeScene();
}

Scene& SceneManager::persistentScene() {
  return *Engine::Current().persistentScene_;
}

Event<Scene&>& SceneManager::sceneLoaded() {
  return Engine::Current().sceneLoaded_;
}

void DontDestroyOnLoad(GameObject& object) {
  Engine::Current().MakePersistent(object);
}

void Engine::MakePersistent(GameObject& object) {
  // Scenes own only roots, so the whole tree around the object moves, not just the object.
  GameObject& root = object.transform().root().gameObject();
  if (root.scene_ == persistentScene_.get()) return;
  std::unique_ptr<GameObject> owned = root.DetachFromOwner();
  if (!owned) return;
  root.scene_ = persistentScene_.get();
  persistentScene_->roots_.push_back(std::move(owned));
}

// ---- loading, run at the frame's flush ----------------------------------------------------

void Engine::AdvanceLoads() {
  if (loads_.empty()) return;
  // Only the front load is looked at, so loads activate in the order they were requested.
  PendingLoad& load = loads_.front();
  AsyncOperation& op = *load.operation;
  if (op.immediate_) {
    op.progress_ = 0.9f;
  } else if (op.stage_ < 2) {
    // Staged over two frames up to the point where a held load waits.
    ++op.stage_;
    // The first call shows 0.45 and the second 0.9, both returning here, so a staged load
    // activates on the third call at the earliest.
    op.progress_ = op.stage_ == 1 ? 0.45f : 0.9f;
    return;
  }
  if (!op.allowSceneActivation && !op.immediate_) return;
  // Copied and removed before activation, because the builder or a sceneLoaded listener may queue
  // another load and so invalidate references into loads_.
  const PendingLoad done = load;
  loads_.erase(loads_.begin());
  ActivateScene(done.buildIndex);
  done.operation->done_ = true;
  done.operation->progress_ = 1.0f;
}

void Engine::ActivateScene(int buildIndex) {
  const SceneBuilder* builder = SceneManager::BuilderOf(buildIndex);
  if (!builder) return;
  const SceneBuilder build = *builder;  // the builder may edit the build list
  // Callbacks run for all roots before the reset below frees the scene, so they can still reach
  // its other objects.
  for (const auto& root : activeScene_->roots_) CallDestroyCallbacks(*root);
  activeScene_.reset();
  listsDirty_ = true;
  CompactPhaseLists();
  // The name is copied out of the build list, which the builder may change.
  activeScene_ = std::make_unique<Scene>(std::string(SceneManager::NameOf(buildIndex)), buildIndex);
  {
    BuildScope scope;
    // A builder that throws is logged and goes no further: the partly built scene stays active and
    // sceneLoaded is still raised.
    try {
      build(*activeScene_);
    } catch (const std::exception& e) {
      Log::Error("Building scene '{}' failed: {}", activeScene_->name(), e.what());
    } catch (...) {
      Log::Error("Building scene '{}' failed", activeScene_->name());
    }
  }
  sceneLoaded_.Invoke(*activeScene_);
}

}  // namespace engine
