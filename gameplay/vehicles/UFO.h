#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/vehicles/Vehicle.h"

// A flying saucer: for flyTime seconds it lifts its first part right and up, whatever the
// launch power.
class UFO : public Vehicle {
 public:
  float flyForce = 0.0f;
  float flyTime = 0.0f;  // seconds of game time

  void StartMoving(float amount, Doll& doll) override;
  engine::Routine coroFlyUp(engine::Ref<engine::Rigidbody> pushUp) const;
};
