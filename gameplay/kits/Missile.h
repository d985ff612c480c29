#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "gameplay/kits/ExplodingKit.h"

namespace engine {
class TrailRenderer;
}

// A kit that thrusts the doll upwards for launchDuration seconds when used, trailing smoke,
// then comes off and blows up. A press while it thrusts is ignored.
class Missile : public ExplodingKit {
 public:
  engine::Ref<engine::TrailRenderer> trailRenderer;  // shown when the thrust starts
  float launchDuration = 0.0f;                       // game seconds
  float launchForce = 0.0f;                          // continuous force (mass * units / s^2)

  // Uses one and starts the thrust; returns the uses left.
  int useKit() override;
  // The blast: always vibrates, hides the run's use-kit button.
  void BlowUp();

 private:
  engine::Routine coroLaunch();
  bool launching_ = false;
};
