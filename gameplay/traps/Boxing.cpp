/*
 * Runs a punch as two parallel strands: a tween that moves the glove and a delayed call that
 * pushes the chest. The trigger starts both and clears canActive, and savedRB carries the chest
 * over to the delayed call. ResetBoxing, run by both level events, puts the glove back and arms it
 * again.
 */
#include "gameplay/traps/Boxing.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/feedback/Vibration.h"
#include "gameplay/props/Level.h"
#include "gameplay/ragdoll/DollPart.h"
#include "gameplay/traps/TrapTargets.h"

namespace {
constexpr std::int64_t kVibrateMs = 80;
}

void Boxing::Awake() {
  // Taken before any tween moves the glove, since punches and resets both return to this place.
  if (const engine::Transform* g = glove.get()) gloveRest_ = g->localPosition();
  Level::onResetTraps().Subscribe(*this, [this] { ResetBoxing(); });
  Level::onArmTraps().Subscribe(*this, [this] { ResetBoxing(); });
}

void Boxing::OnTriggerEnter(engine::Collider& other) {
  DollPart* chest = trap_targets::PartNamed(other, "Chest");
  if (!chest || !canActive) return;
  engine::Log::Info("bõing");
  canActive = false;
  savedRB = chest->rigidbody;
  Invoke(
      "addForce", [this] { addForce(); }, kPunchDelay);
  if (engine::Transform* g = glove.get()) {
    punch_.Kill();
    g->SetLocalPosition(gloveRest_);
    // OutBack runs a little past gloveOut and then settles on it.
    punch_ = engine::DOLocalMove(*g, gloveOut, punchTime).SetEase(engine::Ease::OutBack);
  }
  engine::Log::Info(" dp.transform.name: {}", chest->gameObject().name());
}

void Boxing::addForce() {
  engine::Rigidbody* chest = savedRB.get();
  // The chest may have gone during the delay.
  if (!chest) return;
  Vibration::Vibrate(kVibrateMs);
  const engine::Transform& from = glove ? *glove : transform();
  chest->AddForce(trap_targets::Direction(chest->position() - from.position()) * punchForce,
                  engine::ForceMode::Impulse);
  engine::Log::Info("addForceBox");
}

void Boxing::ResetBoxing() {
  // A running tween would carry the glove out again after the reset.
  punch_.Kill();
  if (engine::Transform* g = glove.get()) g->SetLocalPosition(gloveRest_);
  canActive = true;
  if (engine::Collider* zone = trigger.get()) zone->SetEnabled(true);
}
