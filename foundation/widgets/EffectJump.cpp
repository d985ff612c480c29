/*
 * Flies an icon along an arc, one step per frame in a coroutine. Jump prepares the object and
 * starts Flight, and both ways out of Flight go through Finish, which resets the state before the
 * object is handed back. JumpProgress is the flight's clock and has to be 0 when a flight starts.
 */
#include "foundation/widgets/EffectJump.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void EffectJump::Jump(int index, glm::vec3 startPos, engine::Ref<engine::Transform> destination,
                      float maxWidth, float maxHeight, float time, std::function<void()> e) {
  // Finish may have left the object inactive after its last flight.
  gameObject().SetActive(true);
  // An index outside the list keeps the sprite the icon already has.
  if (icon && index >= 0 && static_cast<std::size_t>(index) < bonusIcon.size()) {
    icon->sprite = bonusIcon[static_cast<std::size_t>(index)];
    icon->SetNativeSize();
  }
  transform().SetPosition(startPos);
  // A stopped flight does not reach Finish, so its progress is cleared here.
  if (!flight_.empty()) {
    StopCoroutine(flight_);
    JumpProgress = 0.0f;
  }
  flight_ = StartCoroutine(Flight(std::move(destination), maxWidth, maxHeight, time, std::move(e)));
}

engine::Routine EffectJump::Flight(engine::Ref<engine::Transform> destination, float maxWidth,
                                   float maxHeight, float time, std::function<void()> e) {
  if (trail) trail->Play();
  const glm::vec3 start = transform().position();
  while (JumpProgress <= 1.0f) {
    // A time of 0 or less adds 2, which ends the loop after a single pass with the icon at the
    // destination.
    JumpProgress += time > 0.0f ? engine::Time::unscaledDeltaTime() / time : 2.0f;
    if (!destination) {
      Finish(e);
      co_return;
    }
    // Halfway, the sine is 1 and the icon sits at the midpoint plus the full maxWidth and
    // maxHeight. Progress can pass 1 on the last step, where the sine turns negative; the clamp
    // and the max calls below keep the icon from overshooting.
    const float h = std::sin(JumpProgress * std::numbers::pi_v<float>);
    const float t = std::clamp(JumpProgress, 0.0f, 1.0f);
    // The destination's position is read anew each frame, so the flight follows a moving target.
    transform().SetPosition(start + (destination->position() - start) * t +
                            glm::vec3(1, 0, 0) * std::max(maxWidth * h, 0.0f) +
                            glm::vec3(0, 1, 0) * std::max(maxHeight * h, 0.0f));
    co_await engine::NextFrame{};
  }
  if (destination) transform().SetPosition(destination->position());
  Finish(e);
}

void EffectJump::Finish(const std::function<void()>& e) {
  flight_ = {};
  JumpProgress = 0.0f;
  if (e) e();
  if (returnToPool) {
    returnToPool(*this);
  } else {
    gameObject().SetActive(false);
  }
}
