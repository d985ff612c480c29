/*
 * Plays a one-shot warning effect as two chained tweens, the second started from the first one's
 * completion callback.
 */
#include "editor/Pulse.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace {
constexpr float kPeak = 1.3f;
constexpr float kHalf = 0.15f;  // seconds, real time
}  // namespace

void Pulse(engine::GameObject& element) {
  const engine::Ref<engine::Text> text = element.GetComponent<engine::Text>();
  if (text) text->color = {1.0f, 0.0f, 0.0f, 1.0f};
  // The callback runs after this function has returned, so it holds Refs and checks them again, in
  // case the element or its text is gone by then.
  const engine::Ref<engine::Transform> target = element.transform();
  engine::DOScale(element.transform(), kPeak, kHalf)
      .SetEase(engine::Ease::OutBack)
      .SetUpdate(engine::UpdateClock::Real)
      .OnComplete([target, text] {
        if (text) text->color = {0.0f, 0.0f, 0.0f, 1.0f};
        if (engine::Transform* t = target.get())
          engine::DOScale(*t, 1.0f, kHalf).SetUpdate(engine::UpdateClock::Real);
      });
}
