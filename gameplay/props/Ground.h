#pragma once

#include "engine/core/Component.h"

// Marks a level collider as ground and raises dust where bodies hit it hard.
class Ground : public engine::Component {
 public:
  float minForceToParticle = 65.0f;  // impact strength from which dust shows

  // Whether a contact raises dust: the relative speed plus the body's own speed, cut to a
  // whole number, reaches `threshold`.
  static bool RaisesDust(float relativeSpeed, float bodySpeed, float threshold);

  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnCollisionStay(const engine::Collision& collision) override;

 private:
  void DustIf(const engine::Collision& collision, float threshold) const;
};
