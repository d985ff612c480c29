#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "foundation/catalogue/items/InstantiateObject.h"

namespace engine {
class AudioClip;
}  // namespace engine

class Doll;
class GameTimeManager;
class VehiclePart;
class VehicleWheel;

// The breakable vehicle the doll rides at the launch: rigid bodies held together by joints.
// When it wakes every body of its hierarchy becomes a VehiclePart, or a VehicleWheel when its
// name holds "Wheel" (objects tagged "CustomItem" are left alone); each part gets a copy of
// vehicleAudioPrefab (hit and crash sounds). The doll calls StartMoving at the launch; each
// broken joint scores VEHICLE points; losing the core part stops it. The kinds that launch in
// their own way derive from it and replace StartMoving.
class Vehicle : public InstantiateObject {
 public:
  bool isPlayer1 = true;  // the player's vehicle; false for the versus opponent's
  std::vector<engine::Ref<VehiclePart>> parts;    // parts and wheels, in hierarchy order
  std::vector<engine::Ref<VehicleWheel>> wheels;  // filled by StartMoving
  engine::Ref<engine::AudioSource> engineAudio;   // the first part's own source
  float breakForce = 0.0f;  // break limits of every part's joint (mass * units / s^2)
  float breakTorque = 0.0f;
  float targetVelocity = 0.0f;  // wheel motor speed (degrees / s) and force at full power
  float force = 0.0f;
  std::string prefix;      // pose family of the doll seated on it
  int totalBreaks = 0;     // joints broken in this run
  float holdMultiple = 1;  // multiplier of the doll's holder-joint break limits
  std::shared_ptr<const engine::AudioClip> vehicleEngine;  // the engine loop
  engine::Prefab vehicleAudioPrefab;  // two child audio sources: hit (first), crash (second)
  bool running = false;               // the wheel motors run
  float timeRun = 0.0f;               // seconds driven; the engine pitch follows it
  bool allowSound = true;

  // Sets the vehicle in motion at launch power `amount` (0 to 1): parts under the root and
  // dynamic, the wheel motors on. The kinds replace it.
  virtual void StartMoving(float amount, Doll& doll);
  // Stops the wheel motors and the engine sound.
  void StopMoving();
  // The part the vehicle kinds push: the first of `parts` (null when there is none).
  VehiclePart* PartToPush() const;
  // Every part's sounds follow the game's time scale.
  void OnGameTimeChange(float timeScale) const;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 protected:
  // The first two steps of every launch: parts moved directly under the root and made
  // dynamic (objects tagged "CustomItem" stay as they are).
  void FreeParts();

 private:
  engine::Ref<GameTimeManager> timeManager_;  // the manager joined at the start
};
