/*
 * Turns the rigidbodies under a vehicle into parts and drives them. Awake collects the parts,
 * Start hands them their break limits and follows the game's time scale, and StartMoving frees
 * them and starts the wheels. The first part has a special role: its audio source is the engine
 * sound, and PartToPush gives it to the vehicles that launch by force.
 */
#include "gameplay/vehicles/Vehicle.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/feedback/AudioManager.h"
#include "gameplay/run/GameTimeManager.h"
#include "gameplay/vehicles/VehiclePart.h"
#include "gameplay/vehicles/VehicleWheel.h"

namespace {

constexpr float kMaxEnginePitch = 5.0f;

}  // namespace

void Vehicle::Awake() {
  parts.clear();
  for (engine::Rigidbody* body : gameObject().GetComponentsInChildren<engine::Rigidbody>()) {
    engine::GameObject& object = body->gameObject();
    // A body skipped here is neither set up, freed nor given sounds by the vehicle.
    if (object.CompareTag("CustomItem")) continue;
    // The object's name decides: one that contains "Wheel", with that capital, becomes a wheel.
    VehiclePart* part = object.name().find("Wheel") != std::string::npos
                            ? &object.AddComponent<VehicleWheel>()
                            : &object.AddComponent<VehiclePart>();
    parts.emplace_back(part);
    if (engine::GameObject* sounds = engine::Instantiate(vehicleAudioPrefab, &object.transform()))
      part->setAudioComponent(*sounds);
  }
  if (parts.empty() || !allowSound) return;
  engine::AudioSource* source = parts.front()->gameObject().GetComponent<engine::AudioSource>();
  engineAudio = source;
  if (!source) return;
  source->SetClip(vehicleEngine);
  if (AudioManager::SoundOn() && isPlayer1) source->Play();
}

void Vehicle::Start() {
  for (const auto& ref : parts)
    if (VehiclePart* part = ref.get()) part->setVehiclePart(breakForce, breakTorque, *this);
  // Built where no run stands (a preview), the vehicle joins nothing.
  if (GameTimeManager* time = GameTimeManager::instance()) {
    // Remembered so that OnDestroy leaves the same manager it joined.
    timeManager_ = time;
    time->OnGameTimeChange.Subscribe(*this, [this](float scale) { OnGameTimeChange(scale); });
  }
}

void Vehicle::OnDestroy() {
  if (GameTimeManager* time = timeManager_.get()) time->OnGameTimeChange.UnsubscribeAll(*this);
}

// Parts become direct children at their world places and leave kinematic mode, in which forces
// would not move them.
void Vehicle::FreeParts() {
  for (const auto& ref : parts) {
    VehiclePart* part = ref.get();
    if (!part) continue;
    part->transform().SetParent(&transform(), true);
    if (auto* body = part->gameObject().GetComponent<engine::Rigidbody>())
      body->SetKinematic(false);
  }
}

// An override that does not call this one collects no wheels for StopMoving and leaves running
// unset, so Update does not raise the engine pitch.
void Vehicle::StartMoving(float amount, Doll& /*doll*/) {
  FreeParts();
  wheels.clear();
  for (const auto& ref : parts)
    if (auto* wheel = dynamic_cast<VehicleWheel*>(ref.get())) wheels.emplace_back(wheel);
  for (const auto& ref : wheels)
    if (const VehicleWheel* wheel = ref.get()) wheel->startWheel(targetVelocity, force, amount);
  running = true;
}

void Vehicle::StopMoving() {
  for (const auto& ref : wheels)
    if (const VehicleWheel* wheel = ref.get()) wheel->stopWheel();
  if (engine::AudioSource* source = engineAudio.get()) source->Stop();
  running = false;
}

VehiclePart* Vehicle::PartToPush() const {
  return parts.empty() ? nullptr : parts.front().get();
}

void Vehicle::OnGameTimeChange(float timeScale) const {
  for (const auto& ref : parts)
    if (const VehiclePart* part = ref.get()) part->ChangePitch(timeScale);
}

void Vehicle::Update() {
  engine::AudioSource* source = engineAudio.get();
  if (!running || !source) return;
  timeRun += engine::Time::deltaTime();
  // The pitch climbs by 1 a second: timeRun 2.5 gives 3.5, and from 4 on it stays at 5.
  source->SetPitch(std::clamp(timeRun + 1.0f, 0.0f, kMaxEnginePitch));
}
