/*
 * Grows or shrinks a pane and remembers which comes next. OnClick finds the pane and picks the
 * direction; ShowOn and ShowOff can also be called directly and set the next direction themselves.
 */
#include "menus/settings/PaneFold.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiTweens.h"

void PaneFold::OnClick(engine::Transform& buttonTransform) {
  engine::Transform* parent = buttonTransform.parent();
  if (!parent || parent->childCount() == 0) return;
  auto* pane = parent->GetChild(0)->gameObject().GetComponent<engine::RectTransform>();
  if (!pane) return;
  if (nextOn_) {
    ShowOn(buttonTransform, *pane);
  } else {
    ShowOff(buttonTransform, *pane);
  }
}

void PaneFold::ShowOn(engine::Transform& /*button*/, engine::RectTransform& pane) {
  Fold(pane, height);
  nextOn_ = false;
}

void PaneFold::ShowOff(engine::Transform& /*button*/, engine::RectTransform& pane) {
  Fold(pane, -height);
  nextOn_ = true;
}

void PaneFold::Fold(engine::RectTransform& pane, float by) {
  // The running tween is ended before the size is read, because the new target is relative to that
  // size: 100 grown by 400 aims at 500.
  engine::Tween::Kill(pane, true);
  const glm::vec2 size = pane.sizeDelta();
  engine::DOSizeDelta(pane, {size.x, size.y + by}, duration).SetUpdate(engine::UpdateClock::Real);
}
