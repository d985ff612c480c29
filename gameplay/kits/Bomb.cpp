/*
 * Leads two triggers, a use and a hard ground impact, into the same blast. Both test isBlowUp and
 * set it before calling BlowUp, so whichever comes first wins.
 */
#include "gameplay/kits/Bomb.h"

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/props/Ground.h"
#include "gameplay/run/WholeNumbers.h"

namespace {

constexpr float kBombPushFactor = 1.5f;

}  // namespace

bool Bomb::GroundHitSetsOff(float relativeSpeed, float bodySpeed, float triggerForce) {
  // With a triggerForce of 10, a sum of 10.5 rounds to 10 and does not set the bomb off, while
  // 11.5 rounds to 12 and does.
  return static_cast<double>(triggerForce) <
         static_cast<double>(RoundHalfEven(static_cast<double>(relativeSpeed + bodySpeed)));
}

int Bomb::useKit(bool noSound) {
  // The count falls on every call, even when the bomb has already blown up.
  --useCount;
  if (!isBlowUp) {
    isBlowUp = true;
    BlowUp(noSound);
  }
  return useCount;
}

void Bomb::OnCollisionEnter(const engine::Collision& collision) {
  const engine::GameObject* other = collision.gameObject.get();
  if (isBlowUp || !other || !other->GetComponent<Ground>()) return;
  const engine::Rigidbody* otherBody = collision.rigidbody.get();
  const engine::Rigidbody* own = rigidbody.get();
  // The other body's speed is preferred; the bomb's own counts only when the ground has no
  // rigidbody, and 0 when neither has one.
  const float bodySpeed = otherBody ? glm::length(otherBody->velocity())
                          : own     ? glm::length(own->velocity())
                                    : 0.0f;
  if (GroundHitSetsOff(glm::length(collision.relativeVelocity), bodySpeed, triggerForce)) {
    isBlowUp = true;
    BlowUp(false);
  }
}

void Bomb::BlowUp(bool noSound) {
  Blast({.pushFactor = kBombPushFactor,
         .vibrate = !noSound,
         .logQuake = true,
         .playSound = !noSound,
         .hideUseKit = false});
}
