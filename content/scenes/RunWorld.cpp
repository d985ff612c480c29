/*
 * Reads the run's gravity and camera size from JSON and applies the gravity to both physics and
 * particles.
 */
#include "content/scenes/RunWorld.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonNumber.h"
#include "engine/core/Resources.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"

RunWorld LoadRunWorld() {
  RunWorld world;
  if (const auto json = engine::Resources::LoadJson("run/world"); json && json->is_object()) {
    // An absent key yields a null value, and the fallback passed along is still the struct's
    // default, such as -40.
    world.gravity = engine::JsonFloat(json->value("gravity", nlohmann::json()), world.gravity);
    world.cameraSize =
        engine::JsonFloat(json->value("cameraSize", nlohmann::json()), world.cameraSize);
  }
  return world;
}

void ApplyRunWorld(const RunWorld& world) {
  engine::Physics::SetGravity({0.0f, world.gravity, 0.0f});
  engine::ParticleSystem::SetGravity({0.0f, world.gravity});
}
