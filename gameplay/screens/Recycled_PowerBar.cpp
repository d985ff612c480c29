#include "gameplay/screens/Recycled_PowerBar.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "foundation/wiring/Seam.h"
#include "gameplay/run/GameController.h"
#include "gameplay/screens/RunScreenDoors.h"

namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void Recycled_PowerBar::SetValue(float value) {
  value_ = value > 0.0f ? std::min(value, 1.0f) : 0.0f;
  if (engine::Image* image = filler.get()) image->SetFillAmount(value_);
}

void Recycled_PowerBar::Start() {
  SetValue(0.0f);
  down = false;
  prepare();
}

void Recycled_PowerBar::Update() {
  if (!down) return;
  SetValue(value_ + engine::Time::deltaTime() * static_cast<float>(side) * kSwingSpeed);
  if (value_ >= 1.0f)
    side = -1;
  else if (value_ <= 0.0f)
    side = 1;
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
    run->startSimulate(value_);
  else
    Seam<RunScreenDoors>::current().LaunchVersus(value_);
}

void Recycled_PowerBar::dismountCancel() {
  down = false;
  SetValue(0.0f);
}

void Recycled_PowerBar::resetDismount() {
  if (GameController* run = GameController::instance()) run->resetSimulate();
}

void Recycled_PowerBar::readyDismount() {
  if (GameController* run = GameController::instance()) run->readySimulate();
}
