#pragma once

#include "engine/core/Ref.h"
#include "gameplay/props/GroundDetector.h"

class Vehicle;

// One rigid body of a vehicle; joins the ground-contact graph of its vehicle.
class VehiclePart : public GroundDetector {
 public:
  engine::Ref<Vehicle> vehicle;
};
