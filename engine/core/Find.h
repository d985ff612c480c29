#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {

// The first component of type T on an active object in the loaded scenes (the active scene
// first, then the persistent one), or null.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  for (Scene* scene : {&SceneManager::GetActiveScene(), &SceneManager::persistentScene()})
    for (const auto& root : scene->roots()) {
      if (root->pendingDestroy()) continue;
      if (T* t = root->template GetComponentInChildren<T>(includeInactive);
          t && !t->pendingDestroy())
        return t;
    }
  return nullptr;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  std::vector<T*> out;
  for (Scene* scene : {&SceneManager::GetActiveScene(), &SceneManager::persistentScene()})
    for (const auto& root : scene->roots())
      for (T* t : root->template GetComponentsInChildren<T>(includeInactive))
        if (!t->pendingDestroy()) out.push_back(t);
  return out;
}

}  // namespace engine
