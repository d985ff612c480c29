/*
 * Runs an attack as a coroutine. OnTriggerEnter picks the part, disarms the turret and starts
 * shoot(), which for each shot leads the target, turns the aimer and calls Fire. The end of an
 * attack does not arm the turret again; only Rearm does.
 */
#include "gameplay/traps/Turret.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/ragdoll/DollPart.h"
#include "gameplay/traps/Arrow.h"
#include "gameplay/traps/FlyingExplosive.h"
#include "gameplay/traps/TrapTargets.h"

float Turret::AimAngle(const glm::vec3& from, const glm::vec3& to) {
  // A target 1 right and 1 up gives 45 degrees, one straight to the left 180. atan2 takes care of
  // the quadrant and of a zero x distance.
  return glm::degrees(std::atan2(to.y - from.y, to.x - from.x));
}

glm::vec3 Turret::Lead(const glm::vec3& position, glm::vec2 velocity, float frameTime,
                       float frames) {
  // At 6 units per second along x, 10 frames of 0.02 s put the target 1.2 units ahead.
  return position + glm::vec3(velocity, 0.0f) * frameTime * frames;
}

void Turret::look(const glm::vec3& target) {
  engine::Transform* turning = aimer.get();
  if (!turning) return;
  turning->SetEulerAngles({0.0f, 0.0f, AimAngle(turning->position(), target)});
}

void Turret::OnTriggerEnter(engine::Collider& other) {
  DollPart* part = trap_targets::PartOf(other);
  if (!part || !canAttack) {
    // An entry that starts no attack also clears rb.
    rb.Reset();
    return;
  }
  if (habits_.logsShots) engine::Log::Info("attack");
  // Disarmed before the coroutine starts, so the doll's other parts entering next do not start
  // attacks of their own.
  canAttack = false;
  const engine::Rigidbody* body = part->rigidbody.get();
  if (habits_.keepsBody) {
    rb = part->rigidbody;
    if (habits_.logsShots) engine::Log::Info("{}", body ? body->gameObject().name() : "none");
  }
  if (habits_.lead > 0.0f && body) velocity = glm::vec2(body->velocity());
  StartCoroutine(shoot(part->transform(), delayShoot));
}

engine::Routine Turret::shoot(engine::Ref<engine::Transform> target, float delay) {
  for (int i = 0; i < arrowCount; ++i) {
    engine::Transform* part = target.get();
    // The part may be gone after a wait, so it is fetched anew for each shot, and the attack ends
    // without it.
    if (!part) co_return;
    if (habits_.logsShots) engine::Log::Info("shoot");
    if (habits_.logsTarget) engine::Log::Info("target: {}", part->gameObject().name());
    // This moves the part itself, so the jumps add up over the shots. It comes before look(),
    // which aims at the new position.
    if (habits_.lead > 0.0f)
      part->SetPosition(Lead(part->position(), velocity, engine::Time::deltaTime(), habits_.lead));
    look(part->position());
    Fire();
    if (habits_.logsAfterShot) engine::Log::Info("allow shoot");
    co_await engine::WaitForSeconds{delay};
  }
}

void Turret::Fire() {
  if (!arrowPrefab) return;
  const engine::Transform* from = barrel ? barrel.get() : &transform();
  const glm::quat rotation = aimer ? aimer->rotation() : transform().rotation();
  engine::GameObject* shot =
      engine::Instantiate(arrowPrefab, from->position(), rotation, &transform());
  if (!shot) return;
  if (auto* arrow = shot->GetComponent<Arrow>())
    arrow->shoot();
  else if (auto* flier = shot->GetComponent<FlyingExplosive>())
    flier->shoot();
}

void Turret::Rearm(bool sevenShots, bool log) {
  if (log) engine::Log::Info("allow shoot");
  // The count stays at seven for later attacks too.
  if (sevenShots) arrowCount = kArmedShots;
  canAttack = true;
  StopAllCoroutines();
}
