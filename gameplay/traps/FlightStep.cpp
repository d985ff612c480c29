/*
 * Moves a flier by one frame's step and reports the first solid collider on its way.
 */
#include "gameplay/traps/FlightStep.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"

namespace {
constexpr float kFeelAhead = 1.0f;  // units
}

std::optional<engine::RaycastHit> FlightStep(engine::Transform& flier, const glm::vec3& direction,
                                             float speed) {
  const glm::vec3 from = flier.position();
  const float step = speed * engine::Time::deltaTime();
  flier.SetPosition(from + direction * step);
  // The ray starts at the old position, so a fast flier skips nothing: 60 units per second over
  // 0.02 s is a step of 1.2 and a ray of 2.2.
  return engine::Physics::Raycast(from, direction, step + kFeelAhead, engine::Physics::kAllLayers,
                                  engine::QueryTriggerInteraction::Ignore);
}
