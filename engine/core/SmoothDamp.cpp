/*
 * Advances a damped spring by one time step, for a float or a vector. The caller keeps velocity
 * and passes it back on the next call, as no state is held here. Both forms limit the distance,
 * apply the decay and then stop on the target if the step would pass it.
 */
#include "engine/core/SmoothDamp.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kShortestSmoothTime = 0.0001f;

// The spring's decay over one step: a Padé-style fit of exp(-x) that stays stable for any
// step length.
float Decay(float x) {
  return 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
}

}  // namespace

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
  // Written as a negation so that a NaN step also moves nothing; velocity is left as it was.
  if (!(deltaTime > 0.0f)) return current;
  // The floor keeps the division for omega away from zero.
  smoothTime = std::max(kShortestSmoothTime, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float decay = Decay(omega * deltaTime);
  // The speed cap works by limiting the gap: maxSpeed 10 and smoothTime 0.5 allow 5 units, so a
  // target 20 away is treated as 5 away.
  const float maxChange = maxSpeed * smoothTime;
  const float change = std::clamp(current - target, -maxChange, maxChange);
  const float goal = current - change;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float output = goal + (change + temp) * decay;
  // Going from 0 to 10, an output of 10.2 makes both sides true and snaps to 10; going down, both
  // are false.
  if ((target - current > 0.0f) == (output > target)) {
    output = target;
    velocity = 0.0f;
  }
  return output;
}

glm::vec3 SmoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime,
                     float maxSpeed, float deltaTime) {
  if (!(deltaTime > 0.0f)) return current;
  smoothTime = std::max(kShortestSmoothTime, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float decay = Decay(omega * deltaTime);
  glm::vec3 change = current - target;
  const float maxChange = maxSpeed * smoothTime;
  const float length = glm::length(change);
  if (length > maxChange) change *= maxChange / length;
  const glm::vec3 goal = current - change;
  const glm::vec3 temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  glm::vec3 output = goal + (change + temp) * decay;
  // Arrived (the move would pass the target): stop on it.
  if (glm::dot(target - current, output - target) > 0.0f) {
    output = target;
    velocity = glm::vec3(0.0f);
  }
  return output;
}

}  // namespace engine
