/*
 * Feeds real frame time to a Motion in fixed steps, so the wheel's path does not depend on the
 * frame rate.
 */
#include "menus/daily/WheelTurn.h"

#include "engine/core/Time.h"

namespace wheel_spin {

engine::Routine Turn(engine::Ref<engine::Transform> wheel, std::shared_ptr<Motion> motion,
                     std::function<float()> stoppingAngle, std::function<void()> afterFrame) {
  float owed = 0.0f;  // real seconds not yet turned
  while (motion->phase() != Motion::kStopped) {
    co_await engine::NextFrame{};
    owed += engine::Time::unscaledDeltaTime();
    while (owed >= kTurnStep && motion->phase() != Motion::kStopped) {
      // A 0.05 s frame makes two steps and carries 0.01 s over to the next.
      owed -= kTurnStep;
      const float d = motion->Step(kTurnStep);
      // Rotated before the angle is asked for, since the whole turns may overshoot by part of a
      // step.
      if (wheel) wheel->Rotate({0.0f, 0.0f, d});
      if (motion->needsStoppingAngle())
        motion->BeginEasing(stoppingAngle ? stoppingAngle() : 360.0f);
    }
    if (afterFrame) afterFrame();
  }
}

}  // namespace wheel_spin
