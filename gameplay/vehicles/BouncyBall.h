#pragma once

#include "gameplay/vehicles/Vehicle.h"

// A ball the doll rides: the launch gives its first part one impulse to the right and up.
class BouncyBall : public Vehicle {
 public:
  float bounceForce = 400.0f;

  void StartMoving(float amount, Doll& doll) override;
};
