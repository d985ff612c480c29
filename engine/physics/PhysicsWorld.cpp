#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/internal/WorldCore.h"

namespace engine {

PhysicsWorld::PhysicsWorld() : core_(std::make_unique<WorldCore>()) {}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Get() {
  Engine& engine = Engine::Current();
  if (PhysicsWorld* world = engine.GetSystem<PhysicsWorld>()) return *world;
  return engine.AddSystem(std::make_unique<PhysicsWorld>());
}

void PhysicsWorld::FixedStep() {
  core_->Step(Time::fixedDeltaTime());
}

}  // namespace engine
