#pragma once

// The flight posture of a doll.
enum class DOLL_SIMULATE_STATE : int {
  ON_VEHICLE = 0,
  GROUND_DEFEND = 1,
  FLY_UP = 2,
  FLY_DOWN = 3,
  RELAX = 4
};
