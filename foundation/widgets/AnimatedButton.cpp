/*
 * Turns a pointer press and release into a click, with isCLicked linking the two. Press skips the
 * pointer and the scaling but ends in the same OnClickAction.
 */
#include "foundation/widgets/AnimatedButton.h"

#include "foundation/wiring/FoundationHooks.h"

void AnimatedButton::OnPointerDown(engine::PointerEventData& /*eventData*/) {
  if (!interactable) return;
  // The flag keeps a second press before the release from shrinking the button twice. Scaling is
  // relative, so a scale of 2 becomes 1.8, and the release divides it back to 2.
  if (tf && !isCLicked) tf->SetLocalScale(tf->localScale() * kPressedScale);
  isCLicked = true;
}

void AnimatedButton::OnPointerUp(engine::PointerEventData& /*eventData*/) {
  if (!interactable) return;
  if (tf && isCLicked) {
    tf->SetLocalScale(tf->localScale() / kPressedScale);
    if (isActiveAndEnabled()) OnClickAction();
  }
  isCLicked = false;
}

void AnimatedButton::Press() {
  if (isActiveAndEnabled()) OnClickAction();
}

void AnimatedButton::OnClickAction() {
  FoundationHooks::playEffect().Invoke("btn_Click", 1.0f);
  m_BuiltOnClick.Invoke();
  m_OnClick.Invoke();
}
