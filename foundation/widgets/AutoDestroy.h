#pragma once

#include "engine/core/Component.h"

// Destroys its object timeDestroy seconds (game time) after it starts.
class AutoDestroy : public engine::Component {
 public:
  float timeDestroy = 0.0f;

  void Start() override;
};
