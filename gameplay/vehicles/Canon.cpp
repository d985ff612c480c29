/*
 * Launches the doll by an impulse on its hip and leaves the cannon's own parts unfreed.
 */
#include "gameplay/vehicles/Canon.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/feedback/AudioManager.h"
#include "gameplay/ragdoll/Doll.h"
#include "gameplay/ragdoll/DollPart.h"

void Canon::StartMoving(float amount, Doll& doll) {
  // A shootForce of 100 at amount 0.5 gives 125; without a hip the shot is still heard.
  if (const DollPart* hip = doll.getPart("Hip"))
    if (engine::Rigidbody* body = hip->rigidbody.get())
      body->AddForce(hip->transform().up() * (shootForce * (1.0f + amount * 0.5f)),
                     engine::ForceMode::Impulse);
  if (AudioManager::SoundOn() && allowSound)
    if (engine::AudioSource* shot = shootAudio.get()) shot->Play();
}
