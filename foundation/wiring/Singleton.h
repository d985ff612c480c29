#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/TypeName.h"
#include "foundation/wiring/ServiceSlot.h"

// Base of a scene-wide service component T (declared `class T : public Singleton<T>`).
// The first T to wake registers itself and, unless canDestroyOnLoad is set, survives scene
// loads; a later T destroys its own object when it wakes. A registration clears when its
// object is destroyed.
template <class T>
class Singleton : public engine::Component {
 public:
  // The registered T; else the first active T in the loaded scenes (registered now); else a
  // new object named after T holding a new T.
  static T& Instance() {
    if (T* t = ServiceSlot<T>::FindOrAdopt()) return *t;
    engine::GameObject* object = engine::GameObject::Create(std::string(engine::TypeName<T>()));
    T& created = object->AddComponent<T>();
    // Registered at once, also when its wake waits for an open build scope.
    ServiceSlot<T>::Register(created);
    return created;
  }

  // Set on the scene object: the registered object goes with its scene.
  bool canDestroyOnLoad = false;

  // The wake step; subclasses that override it call it first.
  void Awake() override { ServiceSlot<T>::Claim(static_cast<T&>(*this), !canDestroyOnLoad); }

  // True when this component is the registered one (false after a duplicate's wake).
  bool isInstance() const { return ServiceSlot<T>::registered() == this; }

 protected:
  Singleton() = default;
};
