#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

class Helper {
 public:
  // The object's component of type T, added when it has none.
  template <class T>
  static T& GetOrAddComponent(engine::GameObject& target) {
    if (T* existing = target.GetComponent<T>()) return *existing;
    return target.AddComponent<T>();
  }

  // Every text among the descendants of `parent`, active or not, depth first: a child, then
  // that child's descendants, then the next child. For use at once (not kept across frames).
  static std::vector<engine::Text*> FindDeepChildren(const engine::Transform& parent);
  // The same for the texts that show a language-pack phrase (a localisation key).
  static std::vector<engine::Text*> FindDeepChildren1(const engine::Transform& parent);
};
