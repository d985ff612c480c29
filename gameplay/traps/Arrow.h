#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>

#include "engine/physics/RaycastHit.h"
#include "gameplay/props/GroundDetector.h"

namespace engine {
class AudioClip;
class AudioSource;
class Collider;
class Rigidbody;
}  // namespace engine

// A turret's or a shower's arrow: inert until shoot(), then it flies straight along its right
// axis and sticks into the first solid thing it meets, welded to its body (or to the world). A
// doll part it sticks into takes its speed times the part's multiplier as damage and its doll
// stops; an explosive or a bomb it touches blows up and the arrow goes. A level reset clears
// every arrow.
class Arrow : public GroundDetector {
 public:
  static constexpr float kPushImpulse = 10.0f;  // along the flight, on the body it sticks into

  bool canAttach = true;
  bool flying = false;
  float speed = 0.0f;  // units per second; also its damage before the multiplier
  engine::Ref<engine::Collider> collider;  // its own, taken when it wakes
  engine::Ref<engine::Rigidbody> body;     // its own, taken when it wakes
  std::optional<engine::RaycastHit> hitR;
  glm::vec3 shootVector{0.0f};
  std::shared_ptr<const engine::AudioClip> shootClip;
  std::shared_ptr<const engine::AudioClip> hitClip;
  engine::Ref<engine::AudioSource> arrowAudio;  // added when it wakes
  std::string attachedName;

  // A stuck arrow's damage to a part: speed * multiplier, cut to a whole number.
  static int StickDamage(float speed, float partDamageMulti);

  void Awake() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

  void shoot();
  void attach(engine::Collider& c);

 private:
  void Play(const std::shared_ptr<const engine::AudioClip>& clip) const;
};
