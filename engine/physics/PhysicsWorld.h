#pragma once

#include <memory>

#include "engine/core/EngineSystem.h"

namespace engine {

class WorldCore;

// The physics world of one engine: a system that, every fixed step, brings transforms moved by
// code into the world, steps Box2D by Time::fixedDeltaTime(), writes the new poses back to the
// transforms, breaks overloaded joints and then reports contacts. Add it when the engine starts
// (the first Rigidbody, collider or query adds it otherwise).
class PhysicsWorld final : public EngineSystem {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;

  // The current engine's world; added to the engine on first use.
  static PhysicsWorld& Get();

  void FixedStep() override;

  WorldCore& core() { return *core_; }

 private:
  std::unique_ptr<WorldCore> core_;
};

}  // namespace engine
