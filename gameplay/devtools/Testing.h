#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Doll;
class Level;
class Vehicle;

// Development keys that launch the doll without the power bar: space at full power (and the
// time stopped), W at 0.8, Q at 0.1. With no doll set, the run's doll and vehicle fly.
class Testing : public engine::Component {
 public:
  engine::Ref<Doll> CurrentDoll;
  engine::Ref<Vehicle> CurrentVehicle;
  engine::Ref<Level> CurrentLevel;  // not used

  void Update() override;
  void Play(float amount);
};
