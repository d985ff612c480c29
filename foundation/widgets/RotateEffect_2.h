#pragma once

#include "engine/core/Component.h"

// Turns about its forward axis at rotatespeed degrees per second of game time.
class RotateEffect_2 : public engine::Component {
 public:
  float rotatespeed = 30.0f;

  void Update() override;
};
