#pragma once

#include "gameplay/kits/ExplodingKit.h"

// A kit that blows up when used, or when it hits the ground faster than triggerForce. It
// blows up once; a silent use (the title showcase's) still pushes, shakes and shows.
class Bomb : public ExplodingKit {
 public:
  float triggerForce = 0.0f;  // ground impact speed that must be exceeded (units per second)
  bool isBlowUp = false;

  // Whether a ground impact of `relativeSpeed` plus `bodySpeed` (units per second), rounded
  // to a whole number with halves to the even one, exceeds `triggerForce`.
  static bool GroundHitSetsOff(float relativeSpeed, float bodySpeed, float triggerForce);

  int useKit() override { return useKit(false); }
  // Uses one: blows up unless it already has. Returns the uses left (below 0 once spent).
  int useKit(bool noSound);
  void OnCollisionEnter(const engine::Collision& collision) override;
  // The blast; `noSound` skips the vibration and the sound.
  void BlowUp(bool noSound);
};
