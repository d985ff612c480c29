/*
 * Sets off a blast at most once per object, whether from a hard collision, a direct call or a
 * neighbour's delayed one. BlowUp gathers the colliders in its radius, schedules other explosives
 * and pushes bodies, then hands the effects to the run's stage and raises the event. Destroying
 * the object comes last, since the steps before it still use it.
 */
#include "gameplay/traps/Explosive.h"

#include <glm/glm.hpp>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/feedback/AudioManager.h"
#include "foundation/feedback/Vibration.h"
#include "gameplay/ragdoll/Doll.h"
#include "gameplay/ragdoll/DollPart.h"
#include "gameplay/run/RunStage.h"
#include "gameplay/run/WholeNumbers.h"

namespace {

constexpr std::int64_t kVibrateMs = 80;
constexpr float kShakeStrength = 0.5f;
constexpr float kExplosionVolume = 0.2f;
constexpr float kNoDirection = 0.00001f;

}  // namespace

engine::Event<Explosive&>& Explosive::onBlowUp() {
  // One event shared by all explosives, built on first use.
  static engine::Event<Explosive&> event;
  return event;
}

bool Explosive::ImpactSetsOff(float relativeSpeed, float otherSpeed, float triggerForce) {
  // With a triggerForce of 10, speeds of 6.5 and 4.25 sum to 10.75, cut to 10, which is not
  // enough; a sum of 11 is.
  return triggerForce < static_cast<float>(TruncateToInt(relativeSpeed + otherSpeed));
}

void Explosive::Start() {
  rigidbody = gameObject().GetComponent<engine::Rigidbody>();
  // A source that is already set is kept.
  if (!explodeAudio) explodeAudio = run_stage::ExplodeAudio();
}

void Explosive::OnCollisionEnter(const engine::Collision& collision) {
  const engine::Rigidbody* other = collision.rigidbody.get();
  if (!other) return;
  if (ImpactSetsOff(glm::length(collision.relativeVelocity), glm::length(other->velocity()),
                    triggerForce))
    BlowUp();
}

void Explosive::DelayedBlowUp(float delay) {
  Invoke(
      "DelayedBlowUp", [this] { BlowUp(); }, delay);
}

void Explosive::Push(engine::Rigidbody& body, const glm::vec3& aimed) const {
  glm::vec3 direction = aimed - transform().position();
  // The push stays in the x-y plane and does not weaken with distance: an offset of (3, 4) and a
  // blowForce of 10 give (6, 8).
  direction.z = 0.0f;
  const float length = glm::length(direction);
  // A body at the very centre has no direction to go, and the division below would be by zero.
  if (length < kNoDirection) return;
  body.AddForce(direction / length * blowForce, engine::ForceMode::Impulse);
}

void Explosive::BlowUp() {
  if (hasExploded) return;
  // Set before anything else, so a call that comes back during the blast, from a listener for
  // example, stops at the check above.
  hasExploded = true;
  const glm::vec3 position = transform().position();
  const std::vector<engine::Collider*> inRange =
      engine::Physics::OverlapCircle(position, blowRadius);
  Vibration::Vibrate(kVibrateMs);
  const Doll* pushedDoll = nullptr;
  for (engine::Collider* collider : inRange) {
    engine::GameObject& object = collider->gameObject();
    if (&object == &gameObject()) continue;
    // Delays add up along a chain: three barrels in a row at 0.05 go off at 0, 0.05 and 0.1
    // seconds.
    if (Explosive* neighbour = object.GetComponent<Explosive>();
        neighbour && neighbour != this && !neighbour->hasExploded)
      neighbour->DelayedBlowUp(explosionDelay);
    const DollPart* part = object.GetComponent<DollPart>();
    const Doll* doll = part ? part->doll.get() : nullptr;
    const DollPart* hip = doll ? doll->hip.get() : nullptr;
    // Only the first doll part whose hip has a body takes this branch; later parts are pushed
    // through the branches below.
    if (doll && !pushedDoll && hip && hip->rigidbody) {
      doll->NoVelocity();
      Push(*hip->rigidbody, hip->rigidbody->position());
      pushedDoll = doll;
    } else if (engine::Rigidbody* body = collider->attachedRigidbody()) {
      Push(*body, object.transform().position());
    } else if (const engine::GameObject* parent = object.parent()) {
      if (auto* parentBody = parent->GetComponent<engine::Rigidbody>())
        Push(*parentBody, parentBody->position());
    }
  }
  run_stage::ShowExplosion(position);
  run_stage::ShakeCamera(shakeDuration, kShakeStrength);
  if (engine::AudioSource* audio = explodeAudio.get(); audio && AudioManager::SoundOn()) {
    audio->SetVolume(kExplosionVolume);
    audio->PlayOneShot(explosionClip);
  }
  onBlowUp().Invoke(*this);
  engine::Object::Destroy(&gameObject());
}
