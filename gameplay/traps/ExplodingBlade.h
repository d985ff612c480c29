#pragma once

#include "gameplay/traps/FlyingExplosive.h"

// A turret's blade: it sticks into what it hits and blows up a second later. Stuck in a doll
// part it deals its speed times the part's multiplier as damage, stops the doll and may start
// a slow motion as it blows up; into the ground or a wall it blows up at once.
class ExplodingBlade : public FlyingExplosive {
 public:
  static constexpr float kStickImpulse = 200.0f;  // along the flight, on the body hit
  static constexpr float kFuse = 1.0f;            // game seconds from sticking to the blast

  // Sticks into `c` (nothing when it cannot attach any more or `c` is a trigger).
  void attach(engine::Collider& c);
  // A slow motion, when it is welded to a body, the slow-motion setting is on and the run's
  // time manager stands.
  void SlowEffect();

 protected:
  void OnSolidAhead(engine::Collider& solid) override { attach(solid); }
  void OnTouch(engine::Collider& other) override { attach(other); }
};
