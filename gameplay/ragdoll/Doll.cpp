/*
 * Drives one ragdoll from its seat pose through launch and flight until it rests. Awake adds the
 * parts and Start sets them up; BeginSimulate then frees their bodies and either ties the doll to
 * a vehicle or pushes it off. In flight, FixedUpdate enforces the time cap, reports rest, looks
 * for ground and counts air time and flips, while Update animates the posture and reacts when the
 * hold on the vehicle is gone. The part handlers score on this doll's own sheet and keep the torn
 * and broken lists.
 */
#include "gameplay/ragdoll/Doll.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/feedback/AudioManager.h"
#include "gameplay/ragdoll/DamageRules.h"
#include "gameplay/ragdoll/DollAnima.h"
#include "gameplay/ragdoll/DollAssembly.h"
#include "gameplay/ragdoll/DollLaunch.h"
#include "gameplay/ragdoll/DollPart.h"
#include "gameplay/run/GameController.h"
#include "gameplay/run/GameTimeManager.h"
#include "gameplay/run/LiveRun.h"
#include "gameplay/vehicles/Vehicle.h"
#include "gameplay/vehicles/VehiclePart.h"

namespace {

constexpr float kRunCap = 90.0f;    // seconds of game time from the launch
constexpr float kRestSpeed = 7.0f;  // hip speed below which the doll counts as resting
// Applied as an impulse, so the speed the hip gains is this value divided by its mass.
constexpr float kEjectImpulse = 700.0f;

bool Holds(const std::vector<std::string>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

void AddOnce(std::vector<std::string>& names, std::string_view name) {
  if (!Holds(names, name)) names.emplace_back(name);
}

// The running single-player controller in flight, or null.
GameController* RunInFlight() {
  GameController* run = GameController::instance();
  return run && run->State() == GAMESTATE::SIMULATING ? run : nullptr;
}

}  // namespace

void Doll::Awake() {
  DollAssembly::AddParts(*this);
  hip = getPart("Hip");
  checkGD.clear();
  holders.holderJoints.clear();
  poses.anima = gameObject().GetComponent<DollAnima>();
  voice.AssignClips();
  // The hinges take the standing pose as their rest angle, before any seat pose plays.
  engine::Physics::SyncTransforms();
}

void Doll::Start() {
  isGrounded = true;
  onVehicle = false;
  posture.state = DOLL_SIMULATE_STATE::RELAX;
  DollAssembly::SetUpParts(*this);
  if (GameTimeManager* time = GameTimeManager::instance())
    time->OnGameTimeChange.Subscribe(*this, [this](float scale) { OnChangeTime(scale); });
}

// The time handler captures this doll, so it has to be removed before the doll is gone. The part
// events are cleared under the same owner, skipping parts that no longer exist.
void Doll::OnDestroy() {
  if (GameTimeManager* time = GameTimeManager::instance())
    time->OnGameTimeChange.UnsubscribeAll(*this);
  for (const auto& [name, ref] : parts)
    if (DollPart* part = ref.get()) {
      part->OnHit.UnsubscribeAll(*this);
      part->OnBoneBreak.UnsubscribeAll(*this);
      part->OnTear.UnsubscribeAll(*this);
    }
}

void Doll::BeginSimulate(float amount, Vehicle* vehicle) {
  // The seat pose ends before the bodies turn dynamic, so that animation and physics do not both
  // drive the parts.
  poses.Stop();
  for (const auto& [name, ref] : parts)
    if (DollPart* part = ref.get()) {
      part->transform().SetParent(&transform(), true);
      if (engine::Rigidbody* body = part->rigidbody.get()) body->SetKinematic(false);
    }
  holders.holdingVehicle = vehicle;
  const float now = engine::Time::time();
  if (vehicle) {
    // The joints are made before the vehicle starts moving, so the doll is already tied to it when
    // the power is applied.
    holders.Make(*vehicle);
    vehicle->StartMoving(amount, *this);
    onVehicle = true;
  } else {
    PushOff(*this, amount);
    // Without a vehicle the doll is in the air from the push on, so its air clock starts here; the
    // vehicle branch leaves startAirTime alone.
    flight.startAirTime = now;
  }
  startSimulateTime = now;
}

void Doll::eject() {
  // The hold is released before the impulse, which is meant to lift the doll and not to pull the
  // vehicle along through the joints.
  holders.Release();
  if (const DollPart* root = hip.get())
    if (engine::Rigidbody* body = root->rigidbody.get())
      body->AddForce(glm::vec3(0.0f, kEjectImpulse, 0.0f), engine::ForceMode::Impulse);
}

engine::Transform* Doll::transformToFollow() const {
  const DollPart* spine = getPart("Spine");
  return spine ? &spine->transform() : nullptr;
}

void Doll::Update() {
  GameController* run = RunInFlight();
  if (!run) return;
  posture.Animate(*this);
  // Past this line the doll has no hold, either because it was lost or because there was no
  // vehicle. The steps below then repeat on every frame of the flight, so StopMoving has to bear
  // repeated calls.
  if (holdVehicle()) return;
  if (engine::GameObject* button = run->buttons.ejectButton.get()) button->SetActive(false);
  if (Vehicle* vehicle = holders.holdingVehicle.get()) vehicle->StopMoving();
}

void Doll::FixedUpdate() {
  LiveRun* run = LiveRun::current();
  if (!run || !run->Flies(*this)) return;
  const float elapsed = engine::Time::time() - startSimulateTime;
  // Checked before the hip is looked up, so the cap ends the flight even for a doll that has lost
  // its hip.
  if (elapsed > kRunCap) {
    run->FlightCapped();
    return;
  }
  const DollPart* root = hip.get();
  const engine::Rigidbody* hipBody = root ? root->rigidbody.get() : nullptr;
  if (!hipBody) return;
  // The doll starts from rest, so in the first second a slow hip may only mean that the launch has
  // barely begun.
  if (elapsed > 1.0f) {
    CanStartCountDown = glm::length(hipBody->velocity()) < kRestSpeed;
    // Reported at each step with either value, so a hip that slows to 6 and is then knocked up to
    // 8 reports true and then false.
    run->DollResting(*this, CanStartCountDown);
  }
  // Kept from the previous step because CountAir needs both values to see a take-off or a landing.
  const bool wasGrounded = isGrounded;
  checkGD.clear();
  // The vehicle's parts are searched only when the hip itself finds no ground.
  isGrounded = root->CheckForGrounded(checkGD) || RidesOnGround();
  CountAir(wasGrounded);
  CountFlips();
  // The posture moves in SIMULATING alone, while rest, air time and flips are handled in any state
  // in which the run says this doll flies.
  if (run->State() == GAMESTATE::SIMULATING) posture.Step(*this);
}

bool Doll::RidesOnGround() {
  // The seated doll touches no vehicle part (the two never collide): it stands on the ground
  // through its hold while the vehicle does.
  const Vehicle* vehicle = holdVehicle() ? holders.holdingVehicle.get() : nullptr;
  if (!vehicle) return false;
  for (const auto& ref : vehicle->parts)
    if (const VehiclePart* part = ref.get(); part && part->CheckForGrounded(checkGD)) return true;
  return false;
}

void Doll::CountAir(bool wasGrounded) {
  const auto award = flight.CountAir(wasGrounded, isGrounded, engine::Time::time(),
                                     engine::Time::fixedDeltaTime());
  // Most of what follows depends on an award: without one, nothing is scored and no random number
  // is drawn.
  if (!award) return;
  if (Score* sheet = ScoreSheet()) sheet->addScore(*award, SCORE_TYPE::AIR, false);
  const int screamAt = engine::Random::Range(2, 4);
  const float pitch = engine::Random::Range(voice.minPitch, voice.maxPitch);
  static_cast<void>(pitch);  // drawn for the scream, which keeps its own pitch
  // The threshold is drawn anew at each award and must equal airCount exactly, so a flight can
  // pass without a scream: a count of 2 meets a draw of 3, then a count of 3 meets a draw of 2. A
  // torn head stays silent.
  if (flight.airCount == screamAt && SoundAllowed() && !IsTorn("Head")) voice.Scream();
}

void Doll::CountFlips() {
  const engine::Rigidbody* body = hip ? hip->rigidbody.get() : nullptr;
  if (!body) return;
  // Flips are read from the hip's spin alone; whirling limbs add nothing.
  if (const auto award = flight.CountFlips(body->angularVelocity()))
    if (Score* sheet = ScoreSheet()) sheet->addScore(*award, SCORE_TYPE::FLIP, false);
}

Score* Doll::ScoreSheet() const {
  // Callers skip the score when this is null but still do the rest, such as listing torn and
  // broken parts.
  LiveRun* run = LiveRun::current();
  return run ? run->SheetOf(isPlayer1) : nullptr;
}

bool Doll::SoundAllowed() const {
  return allowSound && AudioManager::SoundOn();
}

void Doll::OnPartHit(int damage, DollPart& part) {
  if (Score* sheet = ScoreSheet()) sheet->addScore(damage, SCORE_TYPE::DAMAGE, false);
  if (part.gameObject().name() == "Head" && damage >= 90 && SoundAllowed()) voice.Ouch();
}

void Doll::OnPartBreak(int damage, DollPart& part) {
  if (Score* sheet = ScoreSheet()) sheet->addScore(damage, SCORE_TYPE::BONEBREAK, false);
  // The list takes a name once, while the score above is added at each break reported.
  AddOnce(listBreakPart, part.gameObject().name());
}

void Doll::OnPartTear(DollPart& part) {
  const std::string& name = part.gameObject().name();
  // Stops a scream already playing; CountAir keeps a new one from starting once the head is listed
  // as torn.
  if (name == "Head") StopScream();
  AddOnce(listTornPart, name);
  // The part is listed first, so it counts itself: a first tear with multiplier 1.25 gives 1.25 x
  // 75 x 5 = 468.75, rounded to 469.
  const auto points = DismemberPoints(part.partDamageMulti, static_cast<int>(listTornPart.size()));
  if (Score* sheet = ScoreSheet()) sheet->addScore(points, SCORE_TYPE::DISMEMBER, false);
}

void Doll::OnChangeTime(float timeScale) const {
  // Voice and part sounds both receive the new scale, so they change together in slow motion.
  voice.SetPitch(timeScale);
  for (const auto& [name, ref] : parts)
    if (const DollPart* part = ref.get()) part->ChangePitch(timeScale);
}

void Doll::SetFace(const std::shared_ptr<engine::Texture>& image, float /*aspectRatio*/) {
  if (engine::GameObject* overlay = dollCustomFace.get()) overlay->SetActive(image != nullptr);
  if (engine::SpriteRenderer* face = dollFace.get())
    face->sprite = engine::Sprite::Create(image, glm::vec2(0.0f), 100.0f);
}

// Clears the linear velocity and leaves the angular velocity as it is.
void Doll::NoVelocity() const {
  for (const auto& [name, ref] : parts)
    if (const DollPart* part = ref.get())
      if (engine::Rigidbody* body = part->rigidbody.get()) body->SetVelocity(glm::vec3(0.0f));
}

DollPart* Doll::getPart(std::string_view name) const {
  const auto it = parts.find(name);
  // Null stands both for an unknown name and for a listed part that no longer exists, so callers
  // need a single test. The map's std::less<> lets a string_view be looked up without building a
  // string.
  return it == parts.end() ? nullptr : it->second.get();
}

void Doll::IgnoreCollider(engine::Collider& c) const {
  for (const auto& [name, ref] : parts)
    if (const DollPart* part = ref.get())
      for (engine::Collider* own : part->gameObject().GetComponents<engine::Collider>())
        engine::Physics::IgnoreCollision(*own, c, true);
}

bool Doll::IsTorn(std::string_view name) const {
  return Holds(listTornPart, name);
}

bool Doll::IsBroken(std::string_view name) const {
  return Holds(listBreakPart, name);
}
