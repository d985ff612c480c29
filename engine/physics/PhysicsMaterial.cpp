/*
 * Merges one surface value from two materials into the value their contact uses.
 */
#include "engine/physics/PhysicsMaterial.h"

#include <algorithm>

namespace engine {

float PhysicsMaterial::Combine(float a, PhysicsMaterialCombine ruleA, float b,
                               PhysicsMaterialCombine ruleB) {
  // Relies on the enumerators' order: Average with Multiply picks Multiply, so 0.5 and 0.4 give
  // 0.2.
  switch (std::max(ruleA, ruleB)) {
    case PhysicsMaterialCombine::Minimum:
      return std::min(a, b);
    case PhysicsMaterialCombine::Multiply:
      return a * b;
    case PhysicsMaterialCombine::Maximum:
      return std::max(a, b);
    case PhysicsMaterialCombine::Average:
      break;
  }
  return 0.5f * (a + b);
}

}  // namespace engine
