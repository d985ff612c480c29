#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class Joint;
class Transform;
}  // namespace engine
class Vehicle;

// The doll's hold on its vehicle: fixed joints from hold points on its parts to the vehicle's
// bodies under them, made at the launch and broken by force or by the eject.
struct DollHolders {
  std::vector<engine::Ref<engine::Transform>> Holders;  // hold points, each a child of a part
  float holderBreakForce = 0.0f;  // times the vehicle's holdMultiple, force and torque
  std::vector<engine::Ref<engine::Joint>> holderJoints;  // broken ones stay (and read none)
  engine::Ref<Vehicle> holdingVehicle;                   // the vehicle given at the launch

  // Joins every hold point to the first body within 3 of it that is not a doll part.
  void Make(const Vehicle& vehicle);
  // Destroys the joints; the list keeps them.
  void Release() const;
  // At least one joint is intact.
  bool Holding() const;
};
