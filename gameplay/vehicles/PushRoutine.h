#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/Rigidbody.h"

// While `seconds` of game time go by, every fixed step pushes `body` with the continuous
// force (1, 1, 0) * force * delta time (right and up). The UFO's and the sleigh's launch.
engine::Routine PushRightAndUp(engine::Ref<engine::Rigidbody> body, float force, float seconds);
