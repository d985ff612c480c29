#pragma once

#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "menus/daily/WheelSpin.h"

namespace wheel_spin {

// Turns `wheel` by `motion` on real time, in steps of kTurnStep seconds, until it stops.
// Once the whole turns are done it asks `stoppingAngle` for the slow-down's angle; after
// every frame it calls `afterFrame` (either may be empty). A routine for a component to run.
inline constexpr float kTurnStep = 0.02f;
engine::Routine Turn(engine::Ref<engine::Transform> wheel, std::shared_ptr<Motion> motion,
                     std::function<float()> stoppingAngle, std::function<void()> afterFrame);

}  // namespace wheel_spin
