#pragma once

#include "engine/core/Ref.h"
#include "gameplay/vehicles/Vehicle.h"

// A cannon that stays where it stands and fires the doll out along the hip's up axis.
class Canon : public Vehicle {
 public:
  float shootForce = 0.0f;  // the impulse at power 0; power 1 gives 1.5 times as much
  engine::Ref<engine::AudioSource> shootAudio;

  void StartMoving(float amount, Doll& doll) override;
};
