#pragma once

// Conversions at the Box2D boundary (see PhysicsUnits.h). Included only by engine/physics
// sources.
#include <box2d/box2d.h>

#include <cstdint>
#include <glm/glm.hpp>

#include "engine/core/ObjectId.h"
#include "engine/physics/PhysicsUnits.h"

namespace engine {

inline constexpr float kMetersPerUnit = 1.0f / kUnitsPerMeter;

inline b2Vec2 ToB2(glm::vec2 v) {
  return b2Vec2(v.x * kMetersPerUnit, v.y * kMetersPerUnit);
}
inline b2Vec2 ToB2(const glm::vec3& v) {
  return ToB2(glm::vec2(v));
}
inline glm::vec2 FromB2(const b2Vec2& v) {
  return glm::vec2(v.x * kUnitsPerMeter, v.y * kUnitsPerMeter);
}
inline glm::vec3 FromB2(const b2Vec2& v, float z) {
  return glm::vec3(FromB2(v), z);
}
// Lengths, velocities, forces and impulses scale once; torques, angular impulses and inertia
// twice (mass is the same number on both sides).
inline float ToB2(float length) {
  return length * kMetersPerUnit;
}
inline float FromB2(float length) {
  return length * kUnitsPerMeter;
}
inline float TorqueToB2(float torque) {
  return torque * kMetersPerUnit * kMetersPerUnit;
}
inline float TorqueFromB2(float torque) {
  return torque * kUnitsPerMeter * kUnitsPerMeter;
}

// Engine object ids travel through Box2D's user data, so a stale one resolves to nothing.
static_assert(sizeof(std::uintptr_t) >= 8, "user data must hold an ObjectId");
inline std::uintptr_t PackId(ObjectId id) {
  return (static_cast<std::uintptr_t>(id.index) << 32) | id.generation;
}
inline ObjectId UnpackId(std::uintptr_t data) {
  return ObjectId{static_cast<std::uint32_t>(data >> 32), static_cast<std::uint32_t>(data)};
}

}  // namespace engine
