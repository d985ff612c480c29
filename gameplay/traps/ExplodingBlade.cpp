/*
 * Handles the moment a flying blade meets something, reached through the OnSolidAhead and OnTouch
 * hooks. A target without a body sets it off at once; otherwise the blade is welded on, pushes its
 * target, and a timer finishes it. canAttach lets only the first solid contact through.
 */
#include "gameplay/traps/ExplodingBlade.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/feedback/Vibration.h"
#include "foundation/save/PlayerPersistentData.h"
#include "gameplay/ragdoll/Doll.h"
#include "gameplay/ragdoll/DollPart.h"
#include "gameplay/run/GameTimeManager.h"
#include "gameplay/run/WholeNumbers.h"
#include "gameplay/traps/TrapTargets.h"

namespace {

constexpr std::int64_t kVibrateMs = 80;

}  // namespace

void ExplodingBlade::attach(engine::Collider& c) {
  engine::Log::Info("blade attach");
  if (!canAttach || c.isTrigger()) return;
  canAttach = false;
  flying = false;
  engine::Rigidbody* body = c.attachedRigidbody();
  if (!body) {
    BlowUp();
    return;
  }
  engine::JointDef weld;
  weld.connectedBody = body;
  gameObject().AddComponent<engine::FixedJoint>(weld);
  // The stuck blade has to be solid and moved by physics, so that it follows its target on the
  // weld.
  if (engine::Collider* own = collider.get()) own->SetTrigger(false);
  if (engine::Rigidbody* own = rigidbody.get()) {
    own->SetKinematic(false);
    own->SetUseGravity(true);
  }
  Vibration::Vibrate(kVibrateMs);
  engine::Log::Info("earthquake");
  if (DollPart* part = trap_targets::PartOf(c)) {
    if (engine::Collider* own = collider.get()) part->IgnoreCollider(*own);
    // Speed 30 with a multiplier of 0.75 gives 22.5, so 22 damage.
    part->ControlDamage(TruncateToInt(speed * part->partDamageMulti), c.transform().position());
    if (const Doll* doll = part->doll.get()) doll->NoVelocity();
  }
  // This follows NoVelocity, which would otherwise take the push away.
  body->AddForce(shootVector * kStickImpulse, engine::ForceMode::Impulse);
  Invoke(
      "Fuse",
      [this] {
        // SlowEffect reads the weld on this object, so it must run before BlowUp destroys it.
        SlowEffect();
        BlowUp();
      },
      kFuse);
}

void ExplodingBlade::SlowEffect() {
  const auto* weld = gameObject().GetComponent<engine::FixedJoint>();
  const PlayerPersistentData* settings = PlayerPersistentData::instance();
  GameTimeManager* time = GameTimeManager::instance();
  // Any welded body counts here, not just a doll's.
  if (weld && weld->connectedBody() && settings && settings->Slow() != 0 && time) time->slowTime();
}
