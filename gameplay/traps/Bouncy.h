#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Rigidbody;
}

// A self-bouncing object: every time it lands on ground it is stopped and kicked off again
// with an impulse of `force` (mass * units / s) away from the contact, so it always leaves the
// ground at the same speed.
class Bouncy : public engine::Component {
 public:
  engine::Ref<engine::Rigidbody> rigidbody;  // its own, taken when it wakes
  float force = 0.0f;

  void Awake() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
};
