/*
 * Scales a popup's body in or out with a tween on real time, so it also moves while game time is
 * paused.
 */
#include "menus/daily/PopupScale.h"

#include <glm/glm.hpp>

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"

namespace {

void ScaleTo(engine::Transform& body, float end, float seconds, engine::Ease ease,
             std::function<void()> after) {
  // Ends a running tween first, so an opening and a closing do not both drive the scale.
  engine::Tween::Kill(engine::Ref<engine::Transform>(body));
  auto tween =
      engine::DOScale(body, end, seconds).SetEase(ease).SetUpdate(engine::UpdateClock::Real);
  if (after) tween.OnComplete(std::move(after));
}

}  // namespace

void PopupScaleIn(engine::Transform& body, float seconds, std::function<void()> after) {
  body.SetLocalScale(glm::vec3(0.0f));
  ScaleTo(body, 1.0f, seconds, engine::Ease::OutBack, std::move(after));
}

// Starts from the current scale, so closing a half-opened popup does not jump.
void PopupScaleOut(engine::Transform& body, float seconds, std::function<void()> after) {
  ScaleTo(body, 0.0f, seconds, engine::Ease::InBack, std::move(after));
}
