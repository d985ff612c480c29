#pragma once

#include <cstdint>

namespace engine {

// How the values of two touching materials are combined. When the two colliders name different
// rules, the one listed later here wins (Maximum over Multiply over Minimum over Average).
enum class PhysicsMaterialCombine : std::uint8_t { Average, Minimum, Multiply, Maximum };

// Surface properties of a collider (dimensionless).
struct PhysicsMaterial {
  float friction = 0.6f;    // Coulomb friction coefficient
  float bounciness = 0.0f;  // 0 keeps no speed along the normal, 1 keeps all of it
  PhysicsMaterialCombine frictionCombine = PhysicsMaterialCombine::Average;
  PhysicsMaterialCombine bounceCombine = PhysicsMaterialCombine::Average;

  // The value a contact between values `a` and `b` uses under their combine rules.
  static float Combine(float a, PhysicsMaterialCombine ruleA, float b,
                       PhysicsMaterialCombine ruleB);
};

}  // namespace engine
