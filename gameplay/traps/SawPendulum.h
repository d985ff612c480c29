#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

// The arm of a swinging saw: whatever body it strikes is thrown upwards and away to the side
// it stands on (an impulse of sawPendulumForce, mass * units / s), with an "Ouch". The blade at
// its end (a Saw) cuts.
class SawPendulum : public engine::Component {
 public:
  int rotateSide = 0;  // picked as a saw's is; nothing turns by it
  int sawPendulumForce = 0;
  engine::Ref<engine::AudioSource> sawAudio;  // added when it wakes
  std::shared_ptr<const engine::AudioClip> sawHitClip;

  // The throw's direction for a body at `other` struck by an arm at `arm`: (dx, 1) made unit.
  static glm::vec3 ThrowDirection(const glm::vec3& arm, const glm::vec3& other);

  void Awake() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  void slicePendulum(const engine::Collision& collision);
};
