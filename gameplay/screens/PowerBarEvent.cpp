/*
 * Turns pointer events into dismountDown, then dismountUp for a click or dismountCancel for a
 * release without one.
 */
#include "gameplay/screens/PowerBarEvent.h"

PowerBarEvent::PowerBarEvent() {
  popUpScale = 1.1f;
  popDownScale = 0.9f;
}

bool PowerBarEvent::ClickAction(engine::PointerEventData& /*eventData*/,
                                engine::GameObject& /*clicked*/) {
  wasClicked = true;
  if (Recycled_PowerBar* bar = power.get()) bar->dismountUp();
  return true;
}

void PowerBarEvent::UpAction() {
  // Relies on ClickAction running first; otherwise a launch would also cancel.
  if (wasClicked) return;
  if (Recycled_PowerBar* bar = power.get()) bar->dismountCancel();
}

void PowerBarEvent::DownAction() {
  wasClicked = false;
  if (Recycled_PowerBar* bar = power.get()) bar->dismountDown();
}
