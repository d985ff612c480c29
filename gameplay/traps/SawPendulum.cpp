/*
 * Throws what the arm hits with one impulse per contact, on entry only. Awake builds the voice and
 * loads the clip that slicePendulum plays later. A struck doll part is also told of the hit, with
 * a damage of 0.
 */
#include "gameplay/traps/SawPendulum.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/feedback/AudioManager.h"
#include "gameplay/ragdoll/DollPart.h"
#include "gameplay/traps/TrapTargets.h"

namespace {
constexpr float kVoiceVolume = 0.1f;
}

glm::vec3 SawPendulum::ThrowDirection(const glm::vec3& arm, const glm::vec3& other) {
  // The upward 1 is fixed, so the vector is never zero. A body 1 unit to the right flies at 45
  // degrees, about (0.71, 0.71); one 3 units away flies flatter, about (0.95, 0.32); one straight
  // in line with the arm goes straight up.
  return trap_targets::Direction({other.x - arm.x, 1.0f, 0.0f});
}

void SawPendulum::Awake() {
  engine::Log::Info("awake{}", transform().root().gameObject().name());
  if (rotateSide == 0) rotateSide = engine::Random::Range(-1.0f, 1.0f) > 0.0f ? 1 : -1;
  auto& voice = gameObject().AddComponent<engine::AudioSource>();
  voice.SetVolume(kVoiceVolume);
  voice.SetPlayOnAwake(false);
  sawAudio = voice;
  sawHitClip = engine::AudioClip::Load("Ouch");
}

void SawPendulum::OnCollisionEnter(const engine::Collision& collision) {
  slicePendulum(collision);
}

void SawPendulum::slicePendulum(const engine::Collision& collision) {
  engine::Rigidbody* body = collision.rigidbody.get();
  if (body) {
    const engine::GameObject* other = collision.gameObject.get();
    const glm::vec3 at = other ? other->transform().position() : body->position();
    body->AddForce(
        ThrowDirection(transform().position(), at) * static_cast<float>(sawPendulumForce),
        engine::ForceMode::Impulse);
    // The hit is placed at the first contact point, or at the struck object's position when there
    // is none.
    if (DollPart* part = trap_targets::PartOf(body->gameObject()))
      part->ControlDamage(0, collision.contacts.empty() ? at : collision.contacts[0].point);
  }
  // Outside the body check, so striking something without a body sounds too.
  if (AudioManager::SoundOn())
    if (engine::AudioSource* voice = sawAudio.get()) voice->PlayOneShot(sawHitClip);
}
