#pragma once

#include <glm/glm.hpp>
#include <optional>

#include "engine/physics/RaycastHit.h"

namespace engine {
class Transform;
}

// One frame of a shot's straight flight: `flier` advances along `direction` (unit length) by
// `speed` units per second times the frame time, then feels one unit ahead of its new place
// for what it is about to hit. The ray also covers the step just flown, so a fast shot cannot
// pass through a thin wall between two frames. Triggers (prop slots, other shots) are left to
// the shot's own trigger.
std::optional<engine::RaycastHit> FlightStep(engine::Transform& flier, const glm::vec3& direction,
                                             float speed);
