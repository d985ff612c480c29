#pragma once

// Guards for values from callers and content: a NaN or an infinity handed to Box2D spreads
// through its broad phase and solver and corrupts the whole world.
#include <cmath>
#include <glm/glm.hpp>

namespace engine {

inline bool Finite(float v) {
  return std::isfinite(v);
}
inline bool Finite(glm::vec2 v) {
  return std::isfinite(v.x) && std::isfinite(v.y);
}
inline bool Finite(const glm::vec3& v) {
  return Finite(glm::vec2(v));
}
// `v` when it is finite, else `fallback`.
inline float FiniteOr(float v, float fallback) {
  return std::isfinite(v) ? v : fallback;
}

}  // namespace engine
