#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

// A bumper: a doll part that hits it is kicked away from the point of contact with an
// impulse of `force` (mass * units / s), with a "Bounce".
class BounceWhenHit : public engine::Component {
 public:
  float force = 0.0f;
  engine::Ref<engine::AudioSource> ballAudio;  // added when it wakes
  std::shared_ptr<const engine::AudioClip> bounceClip;

  void Awake() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
};
