/*
 * Forwards global physics settings to the current WorldCore, converting gravity to and from Box2D
 * units. No state is kept here, so each call acts on whichever world is current at that moment.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/internal/B2Convert.h"
#include "engine/physics/internal/Finite.h"
#include "engine/physics/internal/WorldCore.h"

namespace engine {

glm::vec3 Physics::gravity() {
  return FromB2(WorldCore::Current().world().GetGravity(), 0.0f);
}

void Physics::SetGravity(const glm::vec3& gravity) {
  // Gravity feeds every dynamic body's velocity, so a single NaN would spread through the
  // simulation; the old value stays in force.
  if (!Finite(gravity)) {
    Log::Warning("Physics: gravity ignored (not a finite value)");
    return;
  }
  WorldCore::Current().world().SetGravity(ToB2(gravity));
}

bool Physics::queriesHitTriggers() {
  return WorldCore::Current().queriesHitTriggers;
}

void Physics::SetQueriesHitTriggers(bool hit) {
  WorldCore::Current().queriesHitTriggers = hit;
}

void Physics::SyncTransforms() {
  WorldCore::Current().SyncTransforms();
}

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
  WorldCore::Current().IgnorePair(a, b, ignore);
}

bool Physics::GetIgnoreCollision(const Collider& a, const Collider& b) {
  return WorldCore::Current().filter().Ignored(a.id(), b.id());
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  WorldCore& world = WorldCore::Current();
  // The filter stores which layers collide, hence the negation. It is updated before
  // RefilterLayers so that the refresh sees the new rule.
  world.filter().SetLayersCollide(layer1, layer2, !ignore);
  world.RefilterLayers(layer1, layer2);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
  return !WorldCore::Current().filter().LayersCollide(layer1, layer2);
}

std::uint32_t Physics::GetLayerCollisionMask(int layer) {
  return WorldCore::Current().filter().CollisionMask(layer);
}

}  // namespace engine
