/*
 * Turns a fast landing into a plate animation and a delayed push. OnTriggerEnter stores the part's
 * body, SpringAnimation checks its speed and starts both, and AddForce pushes the stored body
 * later. Update derives canActive from the running tween, which is how the trap re-arms.
 */
#include "gameplay/traps/SpringTrap.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/TransformTweens.h"
#include "gameplay/props/Level.h"
#include "gameplay/ragdoll/DollPart.h"
#include "gameplay/traps/TrapTargets.h"

void SpringTrap::Awake() {
  if (const engine::Transform* p = plate.get()) plateRest_ = p->localPosition();
  Level::onArmTraps().Subscribe(*this, [this] { ResetSpring(); });
}

void SpringTrap::Update() {
  canActive = !Springing();
}

void SpringTrap::OnTriggerEnter(engine::Collider& other) {
  DollPart* part = trap_targets::PartOf(other);
  engine::Log::Info("dollpart: {} {}", part ? part->gameObject().name() : "",
                    canActive ? "True" : "False");
  if (!part || !canActive) return;
  savedRb = part->rigidbody;
  SpringAnimation();
}

void SpringTrap::SpringAnimation() {
  const engine::Rigidbody* body = savedRb.get();
  if (!body) return;
  const float speed = glm::length(body->velocity());
  engine::Log::Info("velocity: {}", speed);
  engine::Log::Info("rigidbody: {}", body->gameObject().name());
  // A slower part leaves the trap armed.
  if (speed < kLaunchSpeed) return;
  if (engine::Transform* p = plate.get()) {
    p->SetLocalPosition(plateRest_);
    // Each of the two loops takes half of springTime: with 0.5 s the plate rises for 0.25 s and
    // returns for 0.25 s, so the push at 0.165 s comes during the rise.
    spring_ = engine::DOLocalMoveY(*p, plateRest_.y + plateRise, springTime * 0.5f)
                  .SetEase(engine::Ease::OutQuad)
                  .SetLoops(2, engine::LoopType::Yoyo);
    // Set at once rather than at the next Update, so a second part entering meanwhile cannot start
    // another spring.
    canActive = false;
  }
  Invoke(
      "AddForce", [this] { AddForce(); }, kPushDelay);
}

void SpringTrap::AddForce() {
  if (engine::Rigidbody* body = savedRb.get())
    body->AddForce({0.0f, punchForce, 0.0f}, engine::ForceMode::Impulse);
}

void SpringTrap::ResetSpring() {
  canActive = true;
}
