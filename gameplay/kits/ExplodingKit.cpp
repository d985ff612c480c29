/*
 * Carries out the blast that the kinds of exploding kit tune through a BlastStyle. Start fills in
 * the sound source; Blast then works from one position read at its beginning and reaches the run
 * through run_stage. Listeners of onBlast are called before the kit is destroyed, so they still
 * receive a usable object.
 */
#include "gameplay/kits/ExplodingKit.h"

#include <glm/glm.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/feedback/AudioManager.h"
#include "foundation/feedback/Vibration.h"
#include "gameplay/run/RunStage.h"

namespace {

constexpr std::int64_t kVibrateMs = 80;
constexpr float kShakeStrength = 1.0f;
constexpr float kOwnForceFactor = 5.0f;

}  // namespace

engine::Event<ExplodingKit&>& ExplodingKit::onBlast() {
  // Built on the first call and shared by every exploding kit, so subscribing does not depend on
  // the order in which statics are initialised.
  static engine::Event<ExplodingKit&> event;
  return event;
}

void ExplodingKit::Start() {
  // A source that is already set is kept.
  if (!explodeAudio) explodeAudio = run_stage::ExplodeAudio();
}

void ExplodingKit::Blast(const BlastStyle& style) {
  const glm::vec3 position = transform().position();
  for (engine::Collider* collider : engine::Physics::OverlapCircle(position, blowRadius)) {
    engine::Rigidbody* body = collider->attachedRigidbody();
    if (!body) continue;
    // Measured to the collider's own transform, with z dropped to keep the push in the plane. A
    // blowForce of 2, an offset of (3, 4) and a pushFactor of 1.5 give an impulse of (9, 12); a
    // zero offset gives none.
    glm::vec3 offset = collider->transform().position() - position;
    offset.z = 0.0f;
    body->AddForce(blowForce * offset * style.pushFactor, engine::ForceMode::Impulse);
  }
  if (style.vibrate) {
    Vibration::Vibrate(kVibrateMs);
    if (style.logQuake) engine::Log::Info("earthquake");
  }
  if (engine::Rigidbody* own = rigidbody.get())
    own->AddExplosionForce(blowForce * kOwnForceFactor, position, blowRadius);
  run_stage::ShakeCamera(shakeDuration, kShakeStrength);
  if (style.hideUseKit) run_stage::HideUseKitButton();
  run_stage::ShowExplosion(position);
  if (engine::AudioSource* audio = explodeAudio.get();
      style.playSound && audio && AudioManager::SoundOn())
    audio->PlayOneShot(explosionClip);
  onBlast().Invoke(*this);
  engine::Object::Destroy(&gameObject());
}
