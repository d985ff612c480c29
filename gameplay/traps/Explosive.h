#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class AudioSource;
class Rigidbody;
}  // namespace engine

// The shared exploding object of a level: barrels and mines on the prop slots, the meteors of
// a shower, the blades and laser bullets of the turrets. It blows up when hit hard enough or
// when its owner says so: the blast pushes the bodies around it (a doll is stopped and thrown
// from the hip), sets off the explosives next to it a moment later, shakes the camera, shows
// the explosion and plays its sound. Forces are impulses (mass * units / s), times game
// seconds, distances units.
class Explosive : public engine::Component {
 public:
  engine::Ref<engine::Rigidbody> rigidbody;  // its own body, taken when it starts
  float triggerForce = 0.0f;                 // impact speed that must be exceeded
  float blowForce = 0.0f;                    // impulse given to each body in range
  float blowRadius = 0.0f;
  float shakeDuration = 0.0f;
  float explosionDelay = 0.05f;  // before a neighbour caught in the blast blows up
  // The run's shared explosion source, taken when it starts (none without a run).
  engine::Ref<engine::AudioSource> explodeAudio;
  std::shared_ptr<const engine::AudioClip> explosionClip;
  bool hasExploded = false;

  // Raised by every blow-up, before the object goes (the headless sheet lists them).
  static engine::Event<Explosive&>& onBlowUp();

  // Whether an impact of `relativeSpeed` plus the other body's `otherSpeed` (units per
  // second), cut to a whole number towards zero, exceeds `triggerForce`.
  static bool ImpactSetsOff(float relativeSpeed, float otherSpeed, float triggerForce);

  void Start() override;
  // A collision with a body hard enough blows it up; one with a body-less object never does.
  void OnCollisionEnter(const engine::Collision& collision) override;

  // Blows up now: pushes, chains, shows, shakes, sounds and destroys its object. Once only;
  // later calls do nothing.
  void BlowUp();
  // Blows up `delay` seconds of game time from now, unless it has blown up or gone by then.
  // The wait belongs to this explosive, so a chain never waits on one already destroyed.
  void DelayedBlowUp(float delay);

 private:
  void Push(engine::Rigidbody& body, const glm::vec3& aimed) const;
};
