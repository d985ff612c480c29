#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "gameplay/kits/Kit.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

// A kit that ends in a blast (the bomb, the missile). Unlike a level's explosive, its push
// grows with the distance: each body in range gets blowForce × (its offset) × the kind's
// factor as an impulse, once per collider it has in range. Units: impulses in
// mass * units / s, distances in units, times in game seconds.
class ExplodingKit : public Kit {
 public:
  float blowForce = 0.0f;
  float blowRadius = 0.0f;
  float shakeDuration = 0.0f;
  // The run's shared explosion source, taken when it starts (none without a run).
  engine::Ref<engine::AudioSource> explodeAudio;
  std::shared_ptr<const engine::AudioClip> explosionClip;

  // Raised by every kit blast, before the kit goes (the headless sheet lists them).
  static engine::Event<ExplodingKit&>& onBlast();

  void Start() override;

 protected:
  struct BlastStyle {
    float pushFactor = 1.0f;
    bool vibrate = true;
    bool logQuake = false;    // "earthquake" to the debug log with the vibration
    bool playSound = true;    // when the stored sound setting is on too
    bool hideUseKit = false;  // the run's use-kit button goes after the shake
  };
  // The blast, in order: the pushes, the vibration, the kit's own explosion force, the camera
  // shake (strength 1), the explosion effect, the sound; then the kit's object goes.
  void Blast(const BlastStyle& style);
};
