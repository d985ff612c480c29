#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/props/GroundDetector.h"

class Vehicle;

// One rigid body of a vehicle; joins the ground-contact graph of its vehicle. A broken joint
// scores VEHICLE points, vibrates, shows gears and plays the crash sound; a hard hit plays the
// hit sound.
class VehiclePart : public GroundDetector {
 public:
  engine::Ref<Vehicle> vehicle;
  engine::Ref<engine::Joint> partJoint;  // the joint on the part's own object, or none
  engine::Ref<engine::Rigidbody> rigidbody;
  std::vector<engine::Ref<engine::SpriteRenderer>> listSprite;  // on its direct children
  engine::Ref<engine::AudioSource> hitAudio;
  engine::Ref<engine::AudioSource> crashAudio;
  bool corePart = false;           // its loss stops the vehicle
  float minDamageToSound = 70.0f;  // relative speed above which a hit sounds

  static constexpr float kMaxAngularVelocity = 20.0f;  // radians per second

  // The hit sound from the first child of `audioComponent`, the crash sound from its second.
  void setAudioComponent(engine::GameObject& audioComponent);
  // The part's set-up at the vehicle's start: owner, sprites, joint limits, the core rule (a
  // part whose parent carries no joint, or that has no parent, is the core part).
  void setVehiclePart(float breakForce, float breakTorque, Vehicle& v);
  void ChangePitch(float pitch) const;
  void setColor(const engine::Color& c) const;

  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnJointBreak(float breakForce) override;

 protected:
  // Sounds of the player's vehicle with sound on.
  bool MayPlaySound() const;
};
