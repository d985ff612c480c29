#pragma once

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"

// The registration of a scene-wide service of type T: at most one registered component,
// held by a handle so it reads none once its object is gone.
template <class T>
class ServiceSlot {
 public:
  // The registered component, or null (also while it waits for its end-of-frame destroy).
  static T* registered() {
    T* t = slot_.get();
    return t && !t->pendingDestroy() ? t : nullptr;
  }

  // The registered component; else the first active T in the loaded scenes, registered now;
  // else null.
  static T* FindOrAdopt() {
    if (T* t = registered()) return t;
    if (T* found = engine::FindObjectOfType<T>()) {
      slot_ = found;
      return found;
    }
    return nullptr;
  }

  // The wake rule: when another component is registered, destroys `self`'s whole object and
  // returns false. Otherwise registers `self` (it may have been adopted already), marks its
  // object to survive scene loads when `survivesLoads`, and returns true.
  static bool Claim(T& self, bool survivesLoads) {
    if (T* other = registered(); other && other != &self) {
      engine::Object::Destroy(&self.gameObject());
      return false;
    }
    slot_ = &self;
    if (survivesLoads) engine::DontDestroyOnLoad(self.gameObject());
    return true;
  }

  static void Register(T& self) { slot_ = &self; }

 private:
  inline static engine::Ref<T> slot_;
};
