#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/boot/ProgressSlider.h"

// A progress value with a floor of 0.5 shown on a slider. No scene of the game uses it.
class LoadingProgress : public engine::Component {
 public:
  engine::Ref<ProgressSlider> slider;  // set on the scene object
  float previousState = 0.0f;
  float state = 0.0f;
  float tmp = 0.0f;  // game seconds since enabled

  void OnEnable() override;
  void Update() override;

  // Keeps the old state in previousState and sets state to the larger of value and 0.5.
  void State(float value);
  void SetSlider(int value);
};
