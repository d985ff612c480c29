/*
 * Ties an object's lifetime to its registry id and turns Destroy into a request to the Engine, at
 * once or through a timer.
 */
#include "engine/core/Object.h"

#include "engine/core/Engine.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/Timers.h"
#include "engine/core/Transform.h"

namespace engine {

Object::Object(std::string name) : id_(ObjectRegistry::Register(this)), name_(std::move(name)) {}

Object::~Object() {
  ObjectRegistry::Unregister(id_);
}

void Object::Destroy(Object* object, float delay) {
  if (!object || !Engine::exists()) return;
  if (dynamic_cast<Transform*>(object)) {
    Log::Error("Destroying the Transform of '{}' is not allowed; destroy the object instead",
               object->name());
    return;
  }
  if (delay > 0.0f) {
    // The timer keeps the id, not the pointer: if the object goes first, Resolve gives null and
    // Destroy ignores it.
    const ObjectId id = object->id();
    Timers::After(delay, TimeClock::Game, [id] { Destroy(ObjectRegistry::Resolve(id)); });
    return;
  }
  Engine::Current().MarkDestroy(*object);
}

}  // namespace engine
