#pragma once

#include "gameplay/ragdoll/DollSimulateState.h"

class Doll;

// The doll's posture in flight: every physics step it reads the doll's situation, picks a
// posture (ChoosePosture) and springs the hinges toward it; the falling posture cycles the
// limbs every frame.
struct PostureDriver {
  DOLL_SIMULATE_STATE state = DOLL_SIMULATE_STATE::RELAX;
  float relaxVelocity = 6.0f;     // hip speed near the ground below which the doll relaxes
  float springForce = 0.0f;       // hinge spring of the postures (torque per radian)
  float flyDownPhaseTime = 1.0f;  // seconds of the falling limb cycle
  bool flyingDown = false;
  float flyDownPhase = 0.0f;

  // One physics step: a new posture when the situation calls for one. Leaves the vehicle
  // (onVehicle) once no vehicle part is near the hip.
  void Step(Doll& doll);
  // One frame of the falling limb cycle (only while flying down).
  void Animate(const Doll& doll);

 private:
  void Apply(const Doll& doll, DOLL_SIMULATE_STATE posture);
};
