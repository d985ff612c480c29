#pragma once

#include "engine/core/Component.h"

// Scatters the background shapes of the player's chosen shape set. Each scatterer is named by
// a whole number: the set it holds is the chosen "LastShapeId" plus one.
class RandomHexagon : public engine::Component {
 public:
  void Start() override;
  // Called at every new run; the shapes stay where they were scattered.
  void Reposition() {}
};
