/*
 * Resets the panel's buttons after a short wait, then hands them to PlayInTurn.
 */
#include "first_generation_ui/animation/PanelButtonAnimation.h"

#include <utility>

#include "first_generation_ui/animation/PlayInTurn.h"

void PanelButtonAnimation::OnEnable() {
  StartCoroutine(ButtonsIn());
}

engine::Routine PanelButtonAnimation::ButtonsIn() {
  co_await engine::WaitForSecondsRealtime{kWait};
  for (const engine::Ref<KitTweener>& button : Buttons) {
    if (!button) continue;
    button->duration = kDuration;
    // All are reset before the first one plays, so later buttons wait at their start values.
    button->ResetToBeginning();
  }
  engine::Routine inTurn = PlayInTurn(Buttons, kGap);
  co_await std::move(inTurn);
}
