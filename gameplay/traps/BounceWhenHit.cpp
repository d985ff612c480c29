/*
 * Pushes a doll part off the bumper on contact and plays a sound through a source the object adds
 * to itself.
 */
#include "gameplay/traps/BounceWhenHit.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/feedback/AudioManager.h"
#include "gameplay/traps/TrapTargets.h"

void BounceWhenHit::Awake() {
  auto& voice = gameObject().AddComponent<engine::AudioSource>();
  voice.SetPlayOnAwake(false);
  ballAudio = voice;
  bounceClip = engine::AudioClip::Load("Bounce");
}

void BounceWhenHit::OnCollisionEnter(const engine::Collision& collision) {
  const engine::GameObject* other = collision.gameObject.get();
  engine::Rigidbody* body = collision.rigidbody.get();
  // Something without a body cannot be pushed, and the direction is measured from the first
  // contact point, so one must exist.
  if (!other || !body || !trap_targets::PartOf(*other) || collision.contacts.empty()) return;
  // An impulse is divided by the mass: force 20 on a part of mass 2 adds 10 units per second.
  body->AddForce(trap_targets::Direction(body->position() - collision.contacts[0].point) * force,
                 engine::ForceMode::Impulse);
  if (AudioManager::SoundOn())
    if (engine::AudioSource* voice = ballAudio.get()) voice->PlayOneShot(bounceClip);
}
