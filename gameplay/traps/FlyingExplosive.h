#pragma once

#include <glm/glm.hpp>
#include <optional>

#include "engine/physics/RaycastHit.h"
#include "gameplay/traps/Explosive.h"

namespace engine {
class Collider;
}

// An explosive a turret fires: inert until shoot(), then it flies along its right axis at
// `speed` units per second, feeling one unit ahead for walls and ground. What it does on a
// touch is its kind's. A level reset clears every one still in the scene.
class FlyingExplosive : public Explosive {
 public:
  bool canAttach = true;
  bool flying = false;
  float speed = 0.0f;                      // units per second
  engine::Ref<engine::Collider> collider;  // its own, taken when it wakes
  glm::vec3 shootVector{0.0f};             // the flight direction (unit length)
  std::optional<engine::RaycastHit> hitR;  // the last ray hit

  void Awake() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

  // Fires it: the flight direction becomes its right axis, it flies and leaves its parent.
  void shoot();

 protected:
  // The ray ahead met a collider without a body (ground, a wall).
  virtual void OnSolidAhead(engine::Collider& solid) = 0;
  // A collider entered its trigger while it flies.
  virtual void OnTouch(engine::Collider& other) = 0;
};
