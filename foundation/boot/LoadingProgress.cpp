/*
 * Keeps a progress value and a timer, both reset at each enable; State does not move the slider,
 * only SetSlider does.
 */
#include "foundation/boot/LoadingProgress.h"

#include <algorithm>

#include "engine/core/Time.h"

void LoadingProgress::OnEnable() {
  previousState = 0.0f;
  state = 0.0f;
  tmp = 0.0f;
  SetSlider(0);
}

void LoadingProgress::Update() {
  tmp += engine::Time::deltaTime();
}

void LoadingProgress::State(float value) {
  previousState = state;
  // A value of 0.2 is stored as 0.5, and 0.8 stays 0.8.
  state = std::max(value, 0.5f);
}

void LoadingProgress::SetSlider(int value) {
  if (slider) slider->SetValue(static_cast<float>(value));
}
