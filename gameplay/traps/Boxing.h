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

// A boxing glove on a spring: the doll's chest entering its zone sets it off once per run;
// the glove shoots out and, a moment later, the chest gets an impulse of punchForce
// (mass * units / s) away from the glove. The level re-arms it.
class Boxing : public Prop {
 public:
  static constexpr float kPunchDelay = 0.03f;  // game seconds from the trigger to the blow

  bool canActive = true;
  float punchForce = 0.0f;
  engine::Ref<engine::Transform> glove;    // moved from its rest place to gloveOut
  glm::vec3 gloveOut{0.0f};                // the glove's local position when it has punched
  float punchTime = 0.15f;                 // seconds for the glove to get there
  engine::Ref<engine::Rigidbody> savedRB;  // the chest it hit
  engine::Ref<engine::Collider> trigger;

  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;

  void addForce();
  void ResetBoxing();

 private:
  glm::vec3 gloveRest_{0.0f};
  engine::Tweener punch_;
};
