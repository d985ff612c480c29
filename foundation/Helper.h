#pragma once

#include "engine/core/GameObject.h"

class Helper {
 public:
  // The object's component of type T, added when it has none.
  template <class T>
  static T& GetOrAddComponent(engine::GameObject& target) {
    if (T* existing = target.GetComponent<T>()) return *existing;
    return target.AddComponent<T>();
  }
};
