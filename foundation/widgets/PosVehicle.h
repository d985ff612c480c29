#pragma once

#include "engine/core/Component.h"

// Keeps its rectangle's anchored y at -63.
class PosVehicle : public engine::Component {
 public:
  void Update() override;
};
