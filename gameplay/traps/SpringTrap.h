#pragma once

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/tween/Tweener.h"
#include "foundation/catalogue/items/Prop.h"

namespace engine {
class Collider;
class Rigidbody;
class Transform;
}  // namespace engine

// A spring plate: a doll part that lands on it at kLaunchSpeed or more makes it spring, and a
// moment later the part is thrown straight up with an impulse of punchForce (mass * units / s).
// It re-arms itself when its spring has settled.
class SpringTrap : public Prop {
 public:
  static constexpr float kLaunchSpeed = 5.0f;  // units per second
  static constexpr float kPushDelay = 0.165f;  // game seconds from the spring to the push

  float punchForce = 0.0f;
  bool canActive = true;
  engine::Ref<engine::Rigidbody> savedRb;
  engine::Ref<engine::Transform> plate;  // the part that springs up
  float plateRise = 1.0f;                // how far it springs (units)
  float springTime = 0.5f;               // the whole spring, up and back (seconds)

  void Awake() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

  void SpringAnimation();
  void AddForce();
  void ResetSpring();

  // The spring is under way.
  bool Springing() const { return spring_.IsActive(); }

 private:
  glm::vec3 plateRest_{0.0f};
  engine::Tweener spring_;
};
