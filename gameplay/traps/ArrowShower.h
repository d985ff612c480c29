#pragma once

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"

// A line that rains arrows when a doll part passes under it: arrowCount rounds of two arrows,
// delayShoot game seconds apart, each from a random point up to shootRange units to either side
// along its right axis, flying along its up axis. The level re-arms it at every launch.
class ArrowShower : public engine::Component {
 public:
  engine::Prefab arrowPrefab;
  bool canAttack = true;
  int arrowCount = 0;  // rounds
  float delayShoot = 0.0f;
  float shootRange = 0.0f;

  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;

  void allowShoot() { canAttack = true; }

 private:
  engine::Routine shoot(float delay);
  void Loose();
};
