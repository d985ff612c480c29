#pragma once

#include <glm/glm.hpp>
#include <limits>

// Critically damped smoothing toward a target: moves `current` toward `target` as a spring
// that never overshoots, keeping its speed in `velocity` between calls. `smoothTime` is about
// the seconds it takes to arrive; `maxSpeed` caps the speed (units per second; infinity for
// none); `deltaTime` is the elapsed time in seconds (0 or less: nothing moves).
namespace engine {

inline constexpr float kNoSpeedLimit = std::numeric_limits<float>::infinity();

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime);
// The vector form: the speed limit caps the length of the move, not each axis.
glm::vec3 SmoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime,
                     float maxSpeed, float deltaTime);

}  // namespace engine
