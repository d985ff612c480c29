#pragma once

#include "engine/core/Component.h"

// Fits a canvas to the screen's shape when it wakes: wider than the threshold (width /
// height) matches the height, else the width.
class CanvasAdapter : public engine::Component {
 public:
  void Awake() override;

 protected:
  virtual float threshold() const { return 0.5625f; }  // 9 / 16
};

// The same fit with the threshold 16 / 9.
class MoveMobile : public CanvasAdapter {
 protected:
  float threshold() const override { return 1.7777778f; }
};
