/*
 * Moves the fill one step per held frame; the clamp in SetValue lets it land exactly on the ends
 * tested below.
 */
#include "gameplay/screens/SwingingPowerBar.h"

#include <algorithm>

#include "engine/core/Time.h"

void SwingingPowerBar::SetValue(float value) {
  value_ = value > 0.0f ? std::min(value, 1.0f) : 0.0f;
  if (engine::Image* image = FillImage()) image->SetFillAmount(value_);
}

void SwingingPowerBar::Update() {
  if (!down) return;
  SetValue(value_ + engine::Time::deltaTime() * static_cast<float>(side) * kSwingSpeed);
  // `side` starts at 0, so the first held frame adds nothing and only sets the direction to
  // rising.
  if (value_ >= 1.0f)
    side = -1;
  else if (value_ <= 0.0f)
    side = 1;
}
