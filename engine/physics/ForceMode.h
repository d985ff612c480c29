#pragma once

#include <cstdint>

namespace engine {

// How a force or torque given to a Rigidbody is applied.
enum class ForceMode : std::uint8_t {
  Force,          // continuous: divided by the mass, applied over the next step
  Impulse,        // an instant change of momentum, divided by the mass
  Acceleration,   // continuous, ignoring the mass
  VelocityChange  // an instant change of velocity, ignoring the mass
};

}  // namespace engine
