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
#include "gameplay/ragdoll/DollHolders.h"
#include "gameplay/ragdoll/DollVoice.h"
#include "gameplay/ragdoll/FlightTally.h"
#include "gameplay/ragdoll/PostureDriver.h"
#include "gameplay/ragdoll/SeatPoses.h"

namespace engine {
class Collider;
class GameObject;
class SpriteRenderer;
class Texture;
}  // namespace engine
class DollPart;
class GroundDetector;
class Score;
class Vehicle;

// The ragdoll item: fourteen named body parts on hinges (DollAssembly). Held in a seat pose
// before the launch (poses); at the launch tied to its vehicle (holders) or pushed off; during
// the flight it picks a posture every physics step (posture), counts air time and flips
// (flight) and tells its run controller when it has come to rest.
class Doll : public InstantiateObject {
 public:
  bool isPlayer1 = true;
  std::map<std::string, engine::Ref<DollPart>, std::less<>> parts;  // by part name
  int partJointBreakForce = 0;             // break force and torque of every part hinge
  int minDamage = 20;                      // hits at or below it only score
  int ForceShowBone = 100;                 // hits above it break a bone
  float pushForce = 0.0f;                  // strength of the push without a vehicle
  std::vector<std::string> listTornPart;   // each name once
  std::vector<std::string> listBreakPart;  // each name once
  engine::Ref<DollPart> hip;
  engine::Ref<engine::Transform> pushStart;  // the push marker
  engine::Ref<engine::Transform> pushEnd;    // the point it pushes toward
  SeatPoses poses;
  DollHolders holders;
  PostureDriver posture;
  FlightTally flight;
  DollVoice voice;
  bool isGrounded = true;
  bool CanStartCountDown = false;  // versus: slow enough to count down
  bool onVehicle = false;
  std::vector<const GroundDetector*> checkGD;  // scratch list of the ground search
  std::uint32_t groundLayer = 0xFFFFFFFFu;     // layers the pass-through guard tests
  float startSimulateTime = 0.0f;              // game time of the launch
  engine::Prefab bloodPrefab;
  engine::Prefab bloodTearPrefab;
  engine::Prefab dollAudioPrefab;  // two child sources: hit, bone break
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
  bool holdVehicle() const { return holders.Holding(); }
  // The part the cameras follow ("Spine").
  engine::Transform* transformToFollow() const;

  // Seat poses (before the launch).
  void InitPose(std::string_view prefix, int index) { poses.Init(prefix, index); }
  void LoadPoseBot(std::string_view prefix, int index) const { poses.Load(prefix, index); }
  void nextPose() { poses.Next(); }
  void prevPose() { poses.Prev(); }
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
  void StopScream() const { voice.StopScream(); }

 private:
  // The sheet this doll scores on; null without a controller.
  Score* ScoreSheet() const;
  // Held by a vehicle that touches ground.
  bool RidesOnGround();
  void CountAir(bool wasGrounded);
  void CountFlips();
  bool SoundAllowed() const;
};
