#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Rigidbody;
}

// The thrust of a missile or pin wheel, awaited from its launch routine: every fixed step for
// `duration` seconds of game time, a continuous upward force of `force` × the time scale on
// `body` (so slow motion weakens it). Ends early when the body goes.
engine::Routine KitThrust(engine::Ref<engine::Rigidbody> body, float duration, float force);
