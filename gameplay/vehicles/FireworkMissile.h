#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "gameplay/vehicles/Vehicle.h"

class Explosive;

// A firework rocket: for launchDuration seconds of game time it thrusts its first part from
// endpush towards startpush, in proportion to the launch power and the time scale, then its
// warhead blows up.
class FireworkMissile : public Vehicle {
 public:
  float launchDuration = 0.0f;  // seconds of game time
  float launchForce = 0.0f;     // force per unit of the endpush-to-startpush distance
  engine::Ref<engine::Transform> startpush;
  engine::Ref<engine::Transform> endpush;
  engine::Ref<Explosive> explo;

  void StartMoving(float amount, Doll& doll) override;
  engine::Routine coroLaunch(float amount);
};
