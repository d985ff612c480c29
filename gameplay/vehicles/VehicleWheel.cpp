/*
 * Drives a wheel through the hinge on its own object, looked up once when it wakes; a wheel
 * without a hinge ignores both start and stop.
 */
#include "gameplay/vehicles/VehicleWheel.h"

#include "engine/core/GameObject.h"
#include "engine/physics/HingeJoint.h"

void VehicleWheel::Awake() {
  wheelHingeJoint = gameObject().GetComponent<engine::HingeJoint>();
}

void VehicleWheel::startWheel(float targetVelocity, float force, float amount) const {
  engine::HingeJoint* hinge = wheelHingeJoint.get();
  if (!hinge) return;
  hinge->SetMotor(engine::JointMotor{targetVelocity * amount, force * amount, true});
  hinge->SetUseMotor(true);
}

void VehicleWheel::stopWheel() const {
  if (engine::HingeJoint* hinge = wheelHingeJoint.get()) hinge->SetUseMotor(false);
}
