#pragma once

#include "engine/core/Component.h"

// Breathes its object's scale between 1 and 1 + `amount` on real time while enabled, to
// draw the eye to a button whose reward is ready; back at scale 1 when disabled.
class ButtonPulse : public engine::Component {
 public:
  float amount = 0.08f;
  float period = 0.9f;  // seconds per breath

  void Update() override;
  void OnDisable() override;

 private:
  float phase_ = 0.0f;
};
