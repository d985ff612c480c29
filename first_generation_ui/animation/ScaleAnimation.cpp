/*
 * Restarts the scale tweener on each enable, looking it up only while `Button` is empty.
 */
#include "first_generation_ui/animation/ScaleAnimation.h"

#include "engine/core/GameObject.h"

void ScaleAnimation::OnEnable() {
  if (!Button) Button = gameObject().GetComponent<TweenScale>();
  if (!Button) return;
  Button->duration = kDuration;
  Button->ResetToBeginning();
  Button->PlayForward();
}
