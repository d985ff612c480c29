/*
 * Lays the buttons out, lowers them all to their start points, then hands them to PlayInTurn.
 */
#include "first_generation_ui/animation/MenuButtonAnimation.h"

#include <utility>

#include "first_generation_ui/animation/PlayInTurn.h"

void MenuButtonAnimation::OnEnable() {
  // RiseToHere takes a button's current position as its end, so the grid must put the buttons in
  // their resting places first.
  if (gridButton) gridButton->Reposition();
  StartCoroutine(ButtonsIn());
}

engine::Routine MenuButtonAnimation::ButtonsIn() {
  for (const engine::Ref<TweenPosition>& button : OutMenuButtons) {
    if (!button) continue;
    button->RiseToHere(kRise);
    button->duration = kDuration;
    button->ResetToBeginning();
  }
  // Made apart from the co_await: the compiler mishandles temporaries inside one.
  engine::Routine inTurn = PlayInTurn({OutMenuButtons.begin(), OutMenuButtons.end()}, kGap);
  co_await std::move(inTurn);
}
