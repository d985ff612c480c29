#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/vehicles/Vehicle.h"

// A sleigh: for moveTime seconds it pulls its first part right and up, whatever the launch
// power.
class Sleigh : public Vehicle {
 public:
  float moveTime = 0.0f;  // seconds of game time
  float moveForce = 0.0f;

  void StartMoving(float amount, Doll& doll) override;
  engine::Routine coroMove(engine::Ref<engine::Rigidbody> move) const;
};
