// Doll: the launch, the flight steps and the postures.
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/props/Ground.h"
#include "gameplay/ragdoll/Doll.h"
#include "gameplay/ragdoll/DollAnima.h"
#include "gameplay/ragdoll/DollPart.h"
#include "gameplay/ragdoll/DollPosture.h"
#include "gameplay/run/GameController.h"
#include "gameplay/run/WholeNumbers.h"
#include "gameplay/vehicles/Vehicle.h"
#include "gameplay/vehicles/VehiclePart.h"

namespace {

constexpr float kRunCap = 90.0f;        // seconds of game time from the launch
constexpr float kRestSpeed = 7.0f;      // hip speed below which the doll counts as resting
constexpr float kAirWindow = 0.5f;      // seconds per air award
constexpr float kFlipAngle = 360.0f;    // summed angular velocity per flip
constexpr float kVehicleRadius = 5.0f;  // a vehicle part this near the hip keeps the doll on
constexpr float kGroundRadius = 3.2f;   // ground this near the head's heading counts
constexpr float kHolderRadius = 3.0f;
constexpr float kPushRadius = 2.0f;
constexpr float kEjectImpulse = 700.0f;

// The running single-player controller in flight, or null.
GameController* RunInFlight() {
  GameController* run = GameController::instance();
  return run && run->State() == GAMESTATE::SIMULATING ? run : nullptr;
}

}  // namespace

void Doll::BeginSimulate(float amount, Vehicle* vehicle) {
  if (const DollAnima* poses = anima.get()) poses->Stop();
  for (const auto& [name, ref] : parts)
    if (DollPart* part = ref.get()) {
      part->transform().SetParent(&transform(), true);
      if (engine::Rigidbody* body = part->rigidbody.get()) body->SetKinematic(false);
    }
  holdingVehicle = vehicle;
  const float now = engine::Time::time();
  if (vehicle) {
    MakeHolderJoints(*vehicle);
    vehicle->StartMoving(amount, *this);
    onVehicle = true;
  } else {
    Push(amount);
    startAirTime = now;
  }
  startSimulateTime = now;
}

void Doll::Push(float amount) {
  engine::Transform* start = pushStart.get();
  if (!start) return;
  const glm::vec3 from = start->position();
  const auto colliders = engine::Physics::OverlapCircle(from, kPushRadius);
  if (colliders.empty()) return;
  const float r = engine::Random::Range(0.9f, 1.1f);
  glm::vec3 direction = pushEnd ? pushEnd->position() - from : glm::vec3(0.0f);
  const float length = glm::length(direction);
  direction = length < 0.00001f ? glm::vec3(0.0f) : direction / length;
  const glm::vec3 impulse = direction * (r * pushForce * amount * 0.25f);
  for (engine::Collider* collider : colliders) {
    if (!collider->gameObject().GetComponent<DollPart>()) continue;
    engine::Rigidbody* body = collider->attachedRigidbody();
    if (!body) continue;
    body->AddForceAtPosition(impulse, from, engine::ForceMode::Impulse);
    // The push far from a part's centre spins it; its spin limit holds from this moment, not
    // only after the next step, or the hinges tear at the launch.
    const float spin = body->angularVelocity();
    const float limit = body->maxAngularVelocity();
    if (std::fabs(spin) > limit) body->SetAngularVelocity(std::copysign(limit, spin));
  }
  start->gameObject().SetActive(false);
}

void Doll::MakeHolderJoints(const Vehicle& vehicle) {
  for (const auto& ref : Holders) {
    engine::Transform* holder = ref.get();
    engine::Transform* owner = holder ? holder->parent() : nullptr;
    if (!owner) continue;
    engine::Rigidbody* held = nullptr;
    for (engine::Collider* collider :
         engine::Physics::OverlapCircle(holder->position(), kHolderRadius)) {
      if (collider->gameObject().GetComponent<DollPart>()) continue;
      held = collider->attachedRigidbody();
      break;
    }
    if (!held) continue;
    engine::JointDef def;
    def.connectedBody = held;
    def.anchor = holder->localPosition();
    def.breakForce = holderBreakForce * vehicle.holdMultiple;
    def.breakTorque = holderBreakForce * vehicle.holdMultiple;
    holderJoints.emplace_back(owner->gameObject().AddComponent<engine::FixedJoint>(def));
    onVehicle = true;
  }
}

void Doll::eject() {
  for (const auto& joint : holderJoints)
    if (engine::Joint* j = joint.get()) engine::Object::Destroy(j);
  if (const DollPart* root = hip.get())
    if (engine::Rigidbody* body = root->rigidbody.get())
      body->AddForce(glm::vec3(0.0f, kEjectImpulse, 0.0f), engine::ForceMode::Impulse);
}

bool Doll::holdVehicle() const {
  for (const auto& joint : holderJoints)
    if (const engine::Joint* j = joint.get(); j && !j->pendingDestroy()) return true;
  return false;
}

engine::Transform* Doll::transformToFollow() const {
  const DollPart* spine = getPart("Spine");
  return spine ? &spine->transform() : nullptr;
}

void Doll::Update() {
  GameController* run = RunInFlight();
  if (!run) return;
  if (flyingDown) DriveFlyDown();
  if (holdVehicle()) return;
  if (engine::GameObject* button = run->buttons.ejectButton.get()) button->SetActive(false);
  if (Vehicle* vehicle = holdingVehicle.get()) vehicle->StopMoving();
}

void Doll::DriveFlyDown() {
  flyDownPhase += engine::Time::deltaTime();
  if (flyDownPhase > flyDownPhaseTime) flyDownPhase = 0.0f;
  const bool firstHalf = flyDownPhase < flyDownPhaseTime * 0.5f;
  for (const auto& [name, ref] : parts)
    if (const DollPart* part = ref.get())
      if (const auto target = FlyDownTarget(name, firstHalf))
        part->SetSpring(springForce, 0.0f, *target);
}

void Doll::FixedUpdate() {
  GameController* run = RunInFlight();
  if (!run) return;
  const float elapsed = engine::Time::time() - startSimulateTime;
  if (elapsed > kRunCap) {
    run->endGame(RunEnd::Cap);
    return;
  }
  const DollPart* root = hip.get();
  const engine::Rigidbody* hipBody = root ? root->rigidbody.get() : nullptr;
  if (!hipBody) return;
  if (elapsed > 1.0f) {
    if (glm::length(hipBody->velocity()) < kRestSpeed)
      run->startCountEndGame();
    else
      run->stopCountEndgame();
  }
  const bool wasGrounded = isGrounded;
  checkGD.clear();
  isGrounded = root->CheckForGrounded(checkGD);
  CountAir(wasGrounded);
  CountFlips();
  CheckPosture();
}

void Doll::CountAir(bool wasGrounded) {
  if (wasGrounded && isGrounded) return;
  const float now = engine::Time::time();
  if (wasGrounded) {
    startAirTime = now;
    airCount = 0;
  }
  if (isGrounded) return;
  if (now - startAirTime > kAirWindow) {
    startAirTime = now;
    if (Score* sheet = ScoreSheet()) sheet->addScore((airCount + 1) * 100, SCORE_TYPE::AIR, false);
    ++airCount;
    const int screamAt = engine::Random::Range(2, 4);
    const float pitch = engine::Random::Range(minPitch, maxPitch);
    static_cast<void>(pitch);  // drawn for the scream, which keeps its own pitch
    if (airCount == screamAt && SoundAllowed() && !IsTorn("Head"))
      if (engine::AudioSource* source = scream.get(); source && !source->isPlaying()) {
        source->SetPitch(1.4f);
        source->SetVolume(0.7f);
        source->Play();
      }
  }
  TotalAirTime += engine::Time::fixedDeltaTime();
}

void Doll::CountFlips() {
  const engine::Rigidbody* body = hip ? hip->rigidbody.get() : nullptr;
  if (!body) return;
  rotation += body->angularVelocity();
  if (std::fabs(rotation) <= kFlipAngle) return;
  rotation = 0.0f;
  if (Score* sheet = ScoreSheet())
    sheet->addScore(RoundHalfEven((TotalFlipCount + 1.0f) * 200.0f), SCORE_TYPE::FLIP, false);
  TotalFlipCount += 1.0f;
}

bool Doll::NearVehicle() const {
  const engine::Transform& at = hip->transform();
  for (const engine::Collider* collider :
       engine::Physics::OverlapCircle(at.position(), kVehicleRadius)) {
    const engine::GameObject& object = collider->gameObject();
    if (object.GetComponent<VehiclePart>()) return true;
    if (object.parent() && object.parent()->GetComponent<VehiclePart>()) return true;
  }
  return false;
}

bool Doll::GroundAhead() const {
  const DollPart* head = getPart("Head");
  const engine::Rigidbody* hipBody = hip->rigidbody.get();
  if (!head || !hipBody) return false;
  const glm::vec3 heading = head->transform().position() + hipBody->velocity() * 0.5f;
  for (const engine::Collider* collider : engine::Physics::OverlapCircle(heading, kGroundRadius))
    if (collider->gameObject().GetComponent<Ground>()) return true;
  return false;
}

void Doll::CheckPosture() {
  const engine::Rigidbody* hipBody = hip ? hip->rigidbody.get() : nullptr;
  if (!hipBody) return;
  bool near = false;
  if (onVehicle) {
    near = NearVehicle();
    if (!near) onVehicle = false;
  }
  PostureFacts facts;
  facts.headBrokenOrCoreTorn =
      IsBroken("Head") || IsTorn("Head") || IsTorn("Chest") || IsTorn("Spine");
  facts.nearVehicle = near;
  facts.hasHolderJoints = !holderJoints.empty();
  const bool decided = facts.headBrokenOrCoreTorn || (facts.nearVehicle && facts.hasHolderJoints);
  facts.grounded = isGrounded;
  facts.groundAhead = !decided && !isGrounded && GroundAhead();
  facts.hipSpeed = glm::length(hipBody->velocity());
  facts.relaxVelocity = relaxVelocity;
  facts.hipUpwardSpeed = hipBody->velocity().y;
  const DOLL_SIMULATE_STATE next = ChoosePosture(facts);
  if (next != state) ApplyPosture(next);
}

void Doll::ApplyPosture(DOLL_SIMULATE_STATE posture) {
  state = posture;
  flyingDown = false;
  for (const auto& [name, ref] : parts) {
    const DollPart* part = ref.get();
    if (!part) continue;
    switch (posture) {
      case DOLL_SIMULATE_STATE::ON_VEHICLE:
        part->SetSpring(springForce * 2.0f, 0.0f, part->HingeAngle());
        break;
      case DOLL_SIMULATE_STATE::RELAX:
        part->SetSpring(springForce * 0.75f, 0.0f, 0.0f);
        break;
      case DOLL_SIMULATE_STATE::GROUND_DEFEND:
      case DOLL_SIMULATE_STATE::FLY_UP:
        if (const auto target = PostureTarget(posture, name))
          part->SetSpring(springForce, 0.0f, *target);
        break;
      case DOLL_SIMULATE_STATE::FLY_DOWN:
        break;
    }
  }
  if (posture == DOLL_SIMULATE_STATE::FLY_DOWN) {
    flyingDown = true;
    flyDownPhase = 0.0f;
  }
}
