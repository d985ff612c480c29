#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/catalogue/MovingObjInEditor.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

// A ram that the doll's chest sets off once: its head strokes out along its own down axis and
// back, again and again, until the level resets it. Lengths in units, times in game seconds.
class Piston : public MovingObjInEditor {
 public:
  engine::Ref<engine::Rigidbody> mover;   // the head, kinematic
  engine::Ref<engine::Collider> trigger;  // its own trigger zone
  float amount = 0.0f;                    // stroke length
  float time = 0.0f;                      // seconds per stroke
  float delay = 0.0f;                     // seconds held at the end of the out-stroke
  float speed = 0.0f;                     // amount / time, set when it starts
  bool random = false;                    // time and delay drawn when it starts
  bool active = false;

  void Awake() override;
  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;

  // Puts the head back and arms the trigger again; a stroke under way stops at once.
  void ResetPiston();

 private:
  // The head back at its rest place at once.
  void HeadHome() const;
  engine::Routine coroMove();
  engine::Routine Stroke(float direction);
  engine::RoutineHandle stroking_;
};
