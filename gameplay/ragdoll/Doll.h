#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "foundation/catalogue/items/InstantiateObject.h"
#include "gameplay/ragdoll/DollSimulateState.h"

namespace engine {
class AudioClip;
class AudioSource;
class Collider;
class GameObject;
class Joint;
class SpriteRenderer;
class Texture;
}  // namespace engine
class DollAnima;
class DollPart;
class GroundDetector;
class Score;
class Vehicle;

// The ragdoll item: fourteen named body parts on hinges. Held in a seat pose before the
// launch; at the launch tied to its vehicle or pushed off; during the flight it picks a
// posture every physics step, counts air time and flips and tells its run controller when it
// has come to rest.
class Doll : public InstantiateObject {
 public:
  bool isPlayer1 = true;
  engine::Ref<DollAnima> anima;
  std::map<std::string, engine::Ref<DollPart>, std::less<>> parts;  // by part name
  int partJointBreakForce = 0;  // break force and torque of every part hinge
  int minDamage = 20;           // hits at or below it only score
  int ForceShowBone = 100;      // hits above it break a bone
  float pushForce = 0.0f;       // strength of the push without a vehicle
  float minPitch = 0.75f;
  float maxPitch = 1.0f;
  std::vector<std::string> listTornPart;  // each name once
  std::vector<std::string> listBreakPart;   // each name once
  engine::Ref<DollPart> hip;
  engine::Ref<engine::Transform> pushStart;             // the push marker
  engine::Ref<engine::Transform> pushEnd;               // the point it pushes toward
  std::vector<engine::Ref<engine::Transform>> Holders;  // hold points, each a child of a part
  engine::Ref<engine::AudioSource> scream;
  engine::Ref<engine::AudioSource> ouch;
  float startAirTime = 0.0f;  // start of the current half-second air window, game seconds
  int airCount = 0;
  float rotation = 0.0f;  // spin of the hip toward the next flip (radians per second, summed)
  float TotalAirTime = 0.0f;
  float TotalFlipCount = 0.0f;
  bool isGrounded = true;
  bool CanStartCountDown = false;
  bool onVehicle = false;
  std::vector<engine::Ref<engine::Joint>> holderJoints;  // broken ones stay (and read none)
  std::vector<const GroundDetector*> checkGD;            // scratch list of the ground search
  float relaxVelocity = 6.0f;
  bool flyingDown = false;
  float flyDownPhase = 0.0f;
  float flyDownPhaseTime = 1.0f;  // seconds of the falling limb cycle
  float springForce = 0.0f;       // hinge spring of the postures (torque per radian)
  DOLL_SIMULATE_STATE state = DOLL_SIMULATE_STATE::RELAX;
  int currentPose = 0;
  std::string savedPrefix;
  std::uint32_t groundLayer = 0xFFFFFFFFu;  // layers the pass-through guard tests
  float holderBreakForce = 0.0f;
  float startSimulateTime = 0.0f;
  engine::Ref<Vehicle> holdingVehicle;
  engine::Prefab bloodPrefab;
  engine::Prefab bloodTearPrefab;
  engine::Prefab dollAudioPrefab;  // two child sources: hit, bone break
  std::shared_ptr<const engine::AudioClip> ouchClip;
  std::shared_ptr<const engine::AudioClip> screamClip;
  bool allowSound = true;
  int stateDollOnline = 0;  // versus: 0 before the launch, 1 flying, 2 finished
  engine::Ref<engine::GameObject> dollCustomFace;
  engine::Ref<engine::SpriteRenderer> dollFace;

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnDestroy() override;

  // The launch at power `amount` (0 to 1); `vehicle` may be null.
  void BeginSimulate(float amount, Vehicle* vehicle);
  // Leaves the vehicle: destroys the holder joints (the list keeps them) and lifts the hip.
  void eject();
  // At least one holder joint is intact.
  bool holdVehicle() const;
  // The part the cameras follow ("Spine").
  engine::Transform* transformToFollow() const;

  // Seat poses (before the launch).
  void InitPose(std::string_view prefix, int index);
  void LoadPoseBot(std::string_view prefix, int index) const;
  void nextPose();
  void prevPose();
  // The custom-face overlay; null hides it.
  void SetFace(const std::shared_ptr<engine::Texture>& image, float aspectRatio);
  // Every part stops moving.
  void NoVelocity() const;
  DollPart* getPart(std::string_view name) const;
  // Every part stops colliding with `c`.
  void IgnoreCollider(engine::Collider& c) const;
  // The torn-part list holds `name`.
  bool IsTorn(std::string_view name) const;
  // The broken-part list holds `name`.
  bool IsBroken(std::string_view name) const;

  // Handlers of the parts' events.
  void OnPartHit(int damage, DollPart& part);
  void OnPartBreak(int damage, DollPart& part);
  void OnPartTear(DollPart& part);
  void OnChangeTime(float timeScale) const;
  void StopScream() const;

 private:
  // The sheet this doll scores on; null without a controller.
  Score* ScoreSheet() const;
  void Push(float amount);
  void MakeHolderJoints(const Vehicle& vehicle);
  void CountAir(bool wasGrounded);
  void CountFlips();
  void CheckPosture();
  void ApplyPosture(DOLL_SIMULATE_STATE posture);
  void DriveFlyDown();
  bool NearVehicle() const;
  bool GroundAhead() const;
  bool SoundAllowed() const;
};
