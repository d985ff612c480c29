#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class Bomb;
class Doll;
class Vehicle;

// The title screen's showcase: a random doll seated on a vehicle among bombs, launched
// gently. It plays in the menu's physics world with no run controller, so the doll neither
// scores nor runs its flight steps. Built and launched when it starts; SlowTimeOnHit fires
// the bombs and clears the scene.
class TumbraVisualMenu : public engine::Component {
 public:
  static constexpr float kLaunchPower = 0.25f;
  static constexpr float kLaunchDelay = 0.2f;  // game seconds from the build to the launch

  // The last one to wake, while it lives.
  inline static engine::Ref<TumbraVisualMenu> Instance;

  // Set on the scene.
  std::vector<engine::Prefab> Dolls;     // one is chosen at random
  std::vector<engine::Prefab> Vehicles;  // the first one is used; none: the doll alone
  engine::Prefab kit;                    // the bomb
  std::vector<engine::Ref<engine::Transform>> bombPos;  // where the bombs stand (local)
  glm::vec3 spawnPos1{-80.0f, -39.0f, 0.0f};  // local position of the doll and the vehicle
  glm::vec3 spawnPos2{80.0f, -32.0f, 0.0f};   // a second spawn point, unused

  engine::Ref<Doll> doll_1;
  engine::Ref<Vehicle> vehicle_1;
  std::vector<engine::Ref<Bomb>> kits;

  void Awake() override;
  void Start() override;

  // Builds the scene and launches the doll 0.2 s of game time later.
  void Simulate();
  // The launch: the doll (with its vehicle) at a quarter of full power.
  void startSimulate();
  // Removes the doll and the vehicle.
  void ClearGarbage();
};
