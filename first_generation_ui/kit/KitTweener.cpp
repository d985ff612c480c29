/*
 * Runs a progress value from 0 to 1 on the real-time clock and has each subclass apply it through
 * Sample. SetProgress is where progress changes: it clamps, eases and samples, so the stored
 * progress and the shown value stay in step. Starting or resetting kills the running tween first,
 * so two never drive the same progress.
 */
#include "first_generation_ui/kit/KitTweener.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

void KitTweener::ResetToBeginning() {
  tween_.Kill();
  SetProgress(0.0f);
}

void KitTweener::PlayForward() {
  tween_.Kill();
  // Only the remaining part is played: from progress 0.25 with a duration of 0.4, 0.3 s are left.
  // Nothing left, or a zero duration, jumps to the end.
  const float left = std::max(duration, 0.0f) * (1.0f - progress_);
  if (left <= 0.0f) {
    SetProgress(1.0f);
    return;
  }
  // The tween itself is linear because SetProgress applies `ease`; another curve here would ease
  // twice.
  tween_ = engine::Tween::ToMember(
               *this, "progress", [](KitTweener& self) { return self.progress_; },
               [](KitTweener& self, float t) { self.SetProgress(t); }, 1.0f, left)
               .SetEase(engine::Ease::Linear)
               .SetUpdate(engine::UpdateClock::Real);
}

// The tween's callbacks use this component, so it must not outlive it.
void KitTweener::OnDestroy() {
  tween_.Kill();
}

void KitTweener::SetProgress(float t) {
  progress_ = std::clamp(t, 0.0f, 1.0f);
  Sample(engine::EvaluateEase(ease, progress_));
}

glm::vec3 TweenPosition::value() const {
  if (const auto* rect = gameObject().GetComponent<engine::RectTransform>()) {
    const glm::vec2 at = rect->anchoredPosition();
    return {at.x, at.y, transform().localPosition().z};
  }
  return transform().localPosition();
}

void TweenPosition::SetValue(const glm::vec3& position) {
  if (auto* rect = gameObject().GetComponent<engine::RectTransform>())
    rect->SetAnchoredPosition({position.x, position.y});
  else
    transform().SetLocalPosition(position);
}

void TweenPosition::RiseToHere(float distance) {
  to = value();
  // The offset follows the object's own rotation: unrotated at y = 50, a distance of 200 starts it
  // at y = -150.
  from = to - transform().localRotation() * glm::vec3(0.0f, distance, 0.0f);
}

void TweenPosition::Sample(float t) {
  SetValue(from + (to - from) * t);
}

void TweenScale::Sample(float t) {
  transform().SetLocalScale(from + (to - from) * t);
}

void TweenAlpha::Sample(float t) {
  if (auto* graphic = gameObject().GetComponent<engine::Graphic>())
    graphic->color.a = from + (to - from) * t;
}
