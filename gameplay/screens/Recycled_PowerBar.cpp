/*
 * Turns the launch button's press, release and slide-off into the `down` flag that the inherited
 * Update reads, and hands the reached fill to a launch. Release stops the swing but leaves the
 * fill standing, so the launch gets exactly the value shown.
 */
#include "gameplay/screens/Recycled_PowerBar.h"

#include "foundation/wiring/Seam.h"
#include "gameplay/run/GameController.h"
#include "gameplay/screens/RunScreenDoors.h"

void Recycled_PowerBar::Start() {
  SetValue(0.0f);
  down = false;
  prepare();
}

void Recycled_PowerBar::prepare() {
  SetValue(0.0f);
  SetShown(dismount, true);
  SetShown(ready, false);
}

void Recycled_PowerBar::simulating() {
  SetShown(dismount, false);
  SetShown(ready, false);
}

void Recycled_PowerBar::propsplacing() {
  SetShown(dismount, false);
  SetShown(ready, true);
}

void Recycled_PowerBar::dismountDown() {
  down = true;
}

void Recycled_PowerBar::dismountUp() {
  down = false;
  if (GameController* run = GameController::instance())
    run->startSimulate(Value());
  else
    Seam<RunScreenDoors>::current().LaunchVersus(Value());
}

void Recycled_PowerBar::dismountCancel() {
  // The swing direction is kept: after a cancel while falling, the next held frame clamps at 0 and
  // turns to rising.
  down = false;
  SetValue(0.0f);
}

void Recycled_PowerBar::resetDismount() {
  if (GameController* run = GameController::instance()) run->resetSimulate();
}

void Recycled_PowerBar::readyDismount() {
  if (GameController* run = GameController::instance()) run->readySimulate();
}
