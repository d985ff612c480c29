#pragma once

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"

// Rains meteors from its position: `numSpawn` repeating timers, each first after 1 s and then
// every r seconds of game time (r drawn once per timer from 0.25 to 0.75), drop a meteor at
// the shower's height, a random distance from boundLeft to boundRight along x from it, scaled
// by a random factor from 0.75 to 1. Meteors fall only while the run is in flight.
class MeteorShower : public engine::Component {
 public:
  engine::Prefab meteorPrefab;
  float boundLeft = 0.0f;  // horizontal spawn range relative to the shower (units)
  float boundRight = 0.0f;
  int numSpawn = 0;

  void Start() override;
  // Drops one meteor (only while the run is in flight).
  void spawnMeteor();
};
