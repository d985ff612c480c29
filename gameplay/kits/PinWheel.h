#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "gameplay/kits/Kit.h"

namespace engine {
class GameObject;
}

// A kit that thrusts the doll upwards for launchDuration seconds, its fan spinning, as often
// as it has uses; each use cuts a running thrust short. It stays on the doll.
class PinWheel : public Kit {
 public:
  engine::Ref<engine::GameObject> fan;  // shown while it thrusts
  float launchDuration = 0.0f;          // game seconds
  float launchForce = 0.0f;             // continuous force (mass * units / s^2)

  // With uses left: restarts the thrust and uses one. Returns the uses left.
  int useKit() override;

 private:
  engine::Routine coroLaunch();
};
