/*
 * Moves an arrow by hand while it flies and turns it into a welded physics body where it hits.
 * Update finds body-less obstacles with a ray, and OnTriggerEnter reports what the arrow's
 * collider touches; both end in attach(). That call either sets off an explosive or a bomb and
 * destroys the arrow, or clears canAttach and flying, so an arrow sticks only once.
 */
#include "gameplay/traps/Arrow.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/feedback/AudioManager.h"
#include "foundation/feedback/Vibration.h"
#include "gameplay/kits/Bomb.h"
#include "gameplay/props/Level.h"
#include "gameplay/ragdoll/Doll.h"
#include "gameplay/ragdoll/DollPart.h"
#include "gameplay/run/WholeNumbers.h"
#include "gameplay/traps/Explosive.h"
#include "gameplay/traps/FlightStep.h"
#include "gameplay/traps/TrapTargets.h"

namespace {
constexpr std::int64_t kVibrateMs = 80;
constexpr float kVolume = 0.1f;
}  // namespace

int Arrow::StickDamage(float speed, float partDamageMulti) {
  // A speed of 25 with a multiplier of 0.5 gives 12.5, so 12 damage.
  return TruncateToInt(speed * partDamageMulti);
}

void Arrow::Awake() {
  collider = gameObject().GetComponent<engine::Collider>();
  body = gameObject().GetComponent<engine::Rigidbody>();
  auto& voice = gameObject().AddComponent<engine::AudioSource>();
  voice.SetVolume(kVolume);
  voice.SetPlayOnAwake(false);
  arrowAudio = voice;
  Level::onResetTraps().Subscribe(*this, [this] { engine::Object::Destroy(&gameObject()); });
}

void Arrow::Play(const std::shared_ptr<const engine::AudioClip>& clip) const {
  if (!AudioManager::SoundOn()) return;
  if (engine::AudioSource* voice = arrowAudio.get()) voice->PlayOneShot(clip);
}

void Arrow::shoot() {
  // The direction is fixed here, so turning the arrow later does not bend its flight.
  shootVector = transform().right();
  flying = true;
  transform().SetParent(nullptr, true);
  Play(shootClip);
}

void Arrow::Update() {
  if (!flying) return;
  hitR = FlightStep(transform(), shootVector, speed);
  if (!hitR) return;
  engine::Collider* hit = hitR->collider.get();
  // The ray looks ahead of the arrow. Colliders with a body are left to OnTriggerEnter, which
  // waits for a real touch.
  if (hit && !hit->attachedRigidbody()) attach(*hit);
}

void Arrow::OnTriggerEnter(engine::Collider& other) {
  if (flying) attach(other);
}

void Arrow::attach(engine::Collider& c) {
  Vibration::Vibrate(kVibrateMs);
  if (!canAttach) return;
  engine::GameObject& target = c.gameObject();
  // Explosives and bombs are tested before the trigger check below, so those with trigger
  // colliders go off too.
  if (Explosive* explosive = target.GetComponent<Explosive>()) {
    explosive->BlowUp();
    engine::Object::Destroy(&gameObject());
    return;
  }
  if (Bomb* bomb = target.GetComponent<Bomb>()) {
    bomb->BlowUp(false);
    engine::Object::Destroy(&gameObject());
    return;
  }
  if (c.isTrigger()) return;
  attachedName = target.name();
  canAttach = false;
  flying = false;
  engine::Collider* own = collider.get();
  // From here the arrow is solid and moved by physics, so it hangs on its weld and follows the
  // target.
  if (own) own->SetTrigger(false);
  if (engine::Rigidbody* self = body.get()) {
    self->SetKinematic(false);
    self->SetUseGravity(true);
  }
  engine::Rigidbody* other = c.attachedRigidbody();
  engine::JointDef weld;
  weld.connectedBody = other;
  gameObject().AddComponent<engine::FixedJoint>(weld);
  // With no body the weld holds to the world, and the now solid arrow would otherwise collide with
  // the surface it is stuck in.
  if (!other && own) engine::Physics::IgnoreCollision(*own, c);
  if (DollPart* part = trap_targets::PartOf(c)) {
    if (own) part->IgnoreCollider(*own);
    part->ControlDamage(StickDamage(speed, part->partDamageMulti), c.transform().position());
    if (const Doll* doll = part->doll.get()) doll->NoVelocity();
  }
  Play(hitClip);
  // The push comes after NoVelocity, which would otherwise take it away.
  if (other) other->AddForce(shootVector * kPushImpulse, engine::ForceMode::Impulse);
}
