#pragma once

#include "engine/core/Component.h"

// A slider's value as LoadingProgress drives it. This base keeps the value; the canvas UI
// overrides the setter to drive its slider widget.
class ProgressSlider : public engine::Component {
 public:
  float value() const { return value_; }
  virtual void SetValue(float value) { value_ = value; }

 private:
  float value_ = 0.0f;
};
