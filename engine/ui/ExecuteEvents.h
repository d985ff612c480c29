#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

// Finding and calling event handlers on objects.
class ExecuteEvents {
 public:
  // Whether `object` has a live, enabled component implementing H.
  template <class H>
  static bool CanHandle(const GameObject& object) {
    for (const auto& c : object.components())
      if (dynamic_cast<H*>(c.get()) && Live(*c)) return true;
    return false;
  }

  // The first of `object` and its ancestors that can handle H, or null.
  template <class H>
  static GameObject* GetEventHandler(GameObject* object) {
    for (GameObject* o = object; o; o = o->parent())
      if (CanHandle<H>(*o)) return o;
    return nullptr;
  }

  // Calls `call(handler)` on every live component of `object` implementing H; a handler
  // that throws is logged and the rest still run. False when none was called.
  template <class H, class F>
  static bool Execute(GameObject* object, const char* what, F&& call) {
    if (!object) return false;
    bool any = false;
    // A handler may add components: walk a snapshot of the live ones.
    std::vector<Component*> targets;
    for (const auto& c : object->components())
      if (dynamic_cast<H*>(c.get()) && Live(*c)) targets.push_back(c.get());
    for (Component* c : targets) {
      if (!Live(*c)) continue;
      any = true;
      Engine::SafeCall(*c, what, [&] { call(*dynamic_cast<H*>(c)); });
    }
    return any;
  }

  // Execute on the first handler among `object` and its ancestors; returns that object.
  template <class H, class F>
  static GameObject* ExecuteHierarchy(GameObject* object, const char* what, F&& call) {
    GameObject* handler = GetEventHandler<H>(object);
    Execute<H>(handler, what, std::forward<F>(call));
    return handler;
  }

 private:
  static bool Live(const Component& c) { return !c.pendingDestroy() && c.isActiveAndEnabled(); }
};

}  // namespace engine
