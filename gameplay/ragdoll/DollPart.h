#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Color.h"
#include "gameplay/props/GroundDetector.h"

namespace engine {
class AudioSource;
class Collider;
class GameObject;
class HingeJoint;
class Rigidbody;
class SpriteRenderer;
}  // namespace engine
class Doll;

// One body of the doll: turns collisions into damage, flashes its sprites, shows its bone on
// heavy hits and tears off when its hinge breaks, reporting a hit, a broken bone and a tear
// to its doll. Traps and weapons may call ControlDamage and IgnoreCollider directly.
class DollPart : public GroundDetector {
 public:
  float partDamageMulti = 1.0f;
  std::vector<engine::Ref<engine::SpriteRenderer>> listSprite;  // the drawn pieces
  engine::Ref<engine::GameObject> boneSpite;                    // the bone picture
  engine::Ref<engine::HingeJoint> partHingeJoint;               // none for the root part
  engine::Ref<engine::AudioSource> hitAudio;
  engine::Ref<engine::AudioSource> boneBreakAudio;
  engine::Ref<engine::AudioSource> ouchClip;    // the doll's shared ouch source
  engine::Ref<engine::AudioSource> screamClip;  // the doll's shared scream source
  engine::Ref<Doll> doll;
  engine::Ref<engine::Rigidbody> rigidbody;
  float boneShowTime = 0.5f;  // seconds of game time
  float hitTime = 2.0f;       // length of the hit flash, seconds
  engine::Color hitColor{171.0f / 255.0f, 34.0f / 255.0f, 39.0f / 255.0f, 1.0f};
  float lerping = 0.0f;                   // time left of the flash
  bool teared = true;                     // torn off, or never had a hinge
  engine::Ref<DollPart> connected;        // the part the hinge connects to
  std::vector<engine::Color> colorParts;  // each sprite's own colour

  engine::Event<int, DollPart&> OnHit;        // every hit of a part not yet torn
  engine::Event<int, DollPart&> OnBoneBreak;  // a hit above the doll's ForceShowBone
  engine::Event<DollPart&> OnTear;            // once, when the hinge has gone

  // The doll's minDamage (0 without a doll).
  int minDamage() const;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  // A hit of `damage` at `position` (world units).
  void ControlDamage(int damage, const glm::vec3& position);
  // The doll's set-up when it starts: multiplier, sorting offset and hinge break limits.
  void setPart(Doll& owner, float multiplier, int orderInLayer, int jointBreakForce);
  // The part's two sounds: the sources on the first and second child of `audio`.
  void setAudioComponent(Doll& owner, engine::GameObject& audio);
  // Pitch of the part's sounds and of the doll's ouch and scream sources.
  void ChangePitch(float pitch) const;
  // Every part of the doll stops colliding with `c`.
  void IgnoreCollider(engine::Collider& c) const;
  // The posture spring of the hinge (torque per radian, target in degrees from the rest
  // pose); switches the spring on. A part without a hinge ignores it.
  void SetSpring(float spring, float damper, float targetDegrees) const;
  // The hinge's angle now (degrees from the rest pose); 0 without a hinge.
  float HingeAngle() const;

 private:
  void showHit();
  void showBone(int damage);
  engine::Routine ShowBoneFor(float seconds);

  engine::RoutineHandle boneRoutine_;
};
