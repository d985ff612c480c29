#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/internal/WorldCore.h"

namespace engine {

PhysicsWorld::PhysicsWorld() : core_(std::make_unique<WorldCore>()) {}

PhysicsWorld::~PhysicsWorld() = default;

namespace {

// Out of line, so that the usual path of Get saves no registers for it.
[[gnu::noinline]] PhysicsWorld& AddWorld(Engine& engine) {
  return engine.AddSystem(std::make_unique<PhysicsWorld>());
}

}  // namespace

PhysicsWorld& PhysicsWorld::Get() {
  Engine& engine = Engine::Current();
  if (PhysicsWorld* world = engine.GetSystem<PhysicsWorld>()) [[likely]]
    return *world;
  return AddWorld(engine);
}

void PhysicsWorld::FixedStep() {
  core_->Step(Time::fixedDeltaTime());
}

}  // namespace engine
