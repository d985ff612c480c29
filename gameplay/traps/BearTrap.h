#pragma once

#include "engine/core/Ref.h"
#include "foundation/catalogue/items/Prop.h"

class BearTrapTeeth;

// A bear trap: a doll part stepping into it snaps both jaws shut, which stay shut until the
// level resets the trap.
class BearTrap : public Prop {
 public:
  static constexpr float kJawAngle = 85.0f;  // degrees, right jaw up to +, left to -

  engine::Ref<BearTrapTeeth> Right;
  engine::Ref<BearTrapTeeth> Left;

  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;

  void Reset();
};
