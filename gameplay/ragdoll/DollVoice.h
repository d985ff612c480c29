#pragma once

#include <memory>

#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

// The doll's two voices: an ouch on hard head hits and a scream in long flights, on sources of
// the doll template with clips it assigns when it wakes.
struct DollVoice {
  engine::Ref<engine::AudioSource> scream;
  engine::Ref<engine::AudioSource> ouch;
  std::shared_ptr<const engine::AudioClip> ouchClip;
  std::shared_ptr<const engine::AudioClip> screamClip;
  float minPitch = 0.75f;  // pitch range drawn for the scream
  float maxPitch = 1.0f;

  // The clips onto their sources.
  void AssignClips() const;
  void Ouch() const;
  // Screams unless already screaming.
  void Scream() const;
  void StopScream() const;
  // Both voices follow the time scale.
  void SetPitch(float pitch) const;
};
