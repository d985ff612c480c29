#pragma once

#include <glm/glm.hpp>

#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/catalogue/items/Prop.h"

namespace engine {
class Rigidbody;
class Transform;
}  // namespace engine

// What sets the five turrets apart.
struct TurretHabits {
  // Frames' worth of the target's velocity at the start of the attack that the target part
  // jumps ahead before each shot (the turret's lead); 0: it aims where the part is and takes
  // no velocity.
  float lead = 0.0f;
  bool keepsBody = false;      // rb holds the target's body during the attack
  bool logsShots = false;      // "attack", the body, then "shoot" before each shot
  bool logsTarget = false;     // "target: " and the part's name before each shot
  bool logsAfterShot = false;  // "allow shoot" after each shot
};

// A turret: the first doll part that enters its zone while it is armed starts an attack of
// arrowCount shots, delayShoot game seconds apart, each fired from the barrel along the aimer
// turned towards the part. An attack disarms it until its arming runs.
class Turret : public Prop {
 public:
  static constexpr int kArmedShots = 7;  // the shots of an attack after the arming that sets it

  engine::Prefab arrowPrefab;             // an Arrow, a LaserBullet or an ExplodingBlade
  engine::Ref<engine::Transform> aimer;   // turns towards the target
  engine::Ref<engine::Transform> barrel;  // where each shot is made
  int arrowCount = 0;
  float delayShoot = 0.0f;
  bool canAttack = true;
  glm::vec2 velocity{0.0f};  // the target's velocity when the attack began
  engine::Ref<engine::Rigidbody> rb;

  // The aimer's angle (degrees about z) to look from `from` at `to`.
  static float AimAngle(const glm::vec3& from, const glm::vec3& to);
  // Where a target at `position` jumps: `frames` frames of `frameTime` at `velocity` ahead.
  static glm::vec3 Lead(const glm::vec3& position, glm::vec2 velocity, float frameTime,
                        float frames);

  const TurretHabits& habits() const { return habits_; }

  // Turns the aimer towards `target`.
  void look(const glm::vec3& target);
  void OnTriggerEnter(engine::Collider& other) override;

 protected:
  explicit Turret(const TurretHabits& habits) : habits_(habits) {}
  // Arms it again: a running attack stops; with `sevenShots` the next attacks have
  // kArmedShots shots.
  void Rearm(bool sevenShots, bool log);

 private:
  engine::Routine shoot(engine::Ref<engine::Transform> target, float delay);
  void Fire();

  TurretHabits habits_;
};
