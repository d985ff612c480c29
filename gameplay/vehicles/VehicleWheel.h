#pragma once

#include "engine/core/Ref.h"
#include "engine/physics/HingeJoint.h"
#include "gameplay/vehicles/VehiclePart.h"

// A vehicle part turned by the hinge on its own object.
class VehicleWheel : public VehiclePart {
 public:
  engine::Ref<engine::HingeJoint> wheelHingeJoint;

  void Awake() override;
  // Runs the hinge's motor at targetVelocity * amount (degrees / s) with force * amount, free
  // spin on.
  void startWheel(float targetVelocity, float force, float amount) const;
  void stopWheel() const;
};
