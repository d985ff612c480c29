#include "first_generation_ui/animation/DialogAnimation.h"

#include "engine/core/GameObject.h"

void DialogAnimation::OnEnable() {
  Dialog = gameObject().GetComponentInChildren<TweenPosition>(true);
  if (!Dialog) return;
  // Must come before the reset, which moves the dialog to the start point set here.
  Dialog->RiseToHere(kRise);
  Dialog->duration = kDuration;
  Dialog->ResetToBeginning();
  Dialog->PlayForward();
}
