#pragma once

#include <box2d/box2d.h>

#include <cmath>

namespace engine {

// `angle` (radians) brought into [-pi, pi], exactly as std::remainder(angle, 2 pi) does; an
// angle already there comes back as it is without the library call.
inline float WrapRadians(float angle) {
  if (std::abs(angle) <= b2_pi) return angle;
  return std::remainder(angle, 2.0f * b2_pi);
}

}  // namespace engine
