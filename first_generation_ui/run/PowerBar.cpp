/*
 * Switches the launch, reset and ready buttons as the run changes phase, and hands button presses
 * to the run controller. PowerBarPress forwards press and release; the release launches with the
 * current fill. The controller is taken in Start, and without one the buttons start nothing.
 */
#include "first_generation_ui/run/PowerBar.h"

#include "gameplay/run/GameController.h"

void PowerBar::Start() {
  gc = GameController::instance();
  SetValue(0.0f);
  down = false;
  prepare();
}

void PowerBar::prepare() {
  SetValue(0.0f);
  // Drops a wait left from the last flight, so that its reset button does not appear while the
  // next launch is being prepared.
  StopCoroutine(showReset_);
  showReset_ = {};
  SetShown(dismount, true);
  SetShown(reset, false);
  SetShown(ready, false);
}

void PowerBar::simulating() {
  SetShown(dismount, false);
  SetShown(ready, false);
  // Ends any earlier wait first: only the handle kept here can be stopped by prepare.
  StopCoroutine(showReset_);
  showReset_ = StartCoroutine(ShowResetLater());
}

void PowerBar::propsplacing() {
  SetShown(dismount, false);
  SetShown(reset, false);
  SetShown(ready, true);
}

engine::Routine PowerBar::ShowResetLater() {
  co_await engine::WaitForSeconds{kResetDelay};
  ShowReset();
}

void PowerBar::ShowReset() {
  SetShown(reset, true);
}

void PowerBar::dismountDown() {
  down = true;
}

void PowerBar::dismountUp() {
  down = false;
  if (GameController* run = gc.get()) run->startSimulate(Value());
}

void PowerBar::resetDismount() {
  if (GameController* run = gc.get()) run->resetSimulate();
}

void PowerBar::readyDismount() {
  if (GameController* run = gc.get()) run->readySimulate();
}

void PowerBarPress::OnPointerDown(engine::PointerEventData& /*eventData*/) {
  if (PowerBar* power = bar.get()) power->dismountDown();
}

void PowerBarPress::OnPointerUp(engine::PointerEventData& /*eventData*/) {
  if (PowerBar* power = bar.get()) power->dismountUp();
}
