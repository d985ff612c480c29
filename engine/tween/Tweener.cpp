/*
 * Forwards each chained call to the record that the handle's id names. Live() looks it up afresh
 * in the TweenSystem every time, so no record pointer is kept between calls. When there is no
 * system, or it finds no such id, the setters change nothing and still return the handle, so a
 * chain can go on.
 */
#include "engine/tween/Tweener.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/tween/TweenSystem.h"

namespace engine {

TweenRecord* Tweener::Live() const {
  TweenSystem* system = TweenSystem::Existing();
  return system ? system->Find(id_) : nullptr;
}

Tweener Tweener::SetEase(Ease ease, float overshoot) const {
  if (TweenRecord* tween = Live()) {
    tween->ease = ease;
    tween->overshoot = std::isfinite(overshoot) ? overshoot : kDefaultOvershoot;
    // Drops a curve set earlier: the curve overload leaves `ease` as it was, so the two would
    // otherwise both be set.
    tween->curve.reset();
  }
  return *this;
}

Tweener Tweener::SetEase(AnimationCurve curve) const {
  if (TweenRecord* tween = Live()) tween->curve = std::move(curve);
  return *this;
}

Tweener Tweener::SetDelay(float seconds) const {
  // NaN, infinities and negative values all become a delay of 0.
  if (TweenRecord* tween = Live())
    tween->delay = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
  return *this;
}

Tweener Tweener::SetLoops(int loops, LoopType type) const {
  if (TweenRecord* tween = Live()) {
    tween->loops = loops < 0 ? -1 : std::max(loops, 1);
    tween->loopType = type;
  }
  return *this;
}

Tweener Tweener::SetUpdate(UpdateClock clock) const {
  if (TweenRecord* tween = Live()) tween->clock = clock;
  return *this;
}

Tweener Tweener::OnComplete(std::function<void()> callback) const {
  if (TweenRecord* tween = Live()) tween->onComplete = std::move(callback);
  return *this;
}

Tweener Tweener::OnUpdate(std::function<void()> callback) const {
  if (TweenRecord* tween = Live()) tween->onUpdate = std::move(callback);
  return *this;
}

void Tweener::Kill(bool complete) const {
  if (TweenSystem* system = TweenSystem::Existing()) system->Kill(id_, complete);
}

bool Tweener::IsActive() const {
  return Live() != nullptr;
}

}  // namespace engine
