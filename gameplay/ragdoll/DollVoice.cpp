/*
 * Drives two audio sources, each looked up again on every call, so a missing source just leaves
 * that voice silent.
 */
#include "gameplay/ragdoll/DollVoice.h"

#include "engine/audio/AudioSource.h"

void DollVoice::AssignClips() const {
  if (engine::AudioSource* source = ouch.get()) source->SetClip(ouchClip);
  if (engine::AudioSource* source = scream.get()) source->SetClip(screamClip);
}

void DollVoice::Ouch() const {
  if (engine::AudioSource* source = ouch.get()) {
    // Set on every play, because SetPitch may have left another pitch on this source.
    source->SetPitch(1.2f);
    source->SetVolume(0.7f);
    source->Play();
  }
}

void DollVoice::Scream() const {
  // The isPlaying test lets callers ask on every step without starting the scream over.
  if (engine::AudioSource* source = scream.get(); source && !source->isPlaying()) {
    source->SetPitch(1.4f);
    source->SetVolume(0.7f);
    source->Play();
  }
}

void DollVoice::StopScream() const {
  if (engine::AudioSource* source = scream.get(); source && source->isPlaying()) source->Stop();
}

void DollVoice::SetPitch(float pitch) const {
  if (engine::AudioSource* source = scream.get()) source->SetPitch(pitch);
  if (engine::AudioSource* source = ouch.get()) source->SetPitch(pitch);
}
