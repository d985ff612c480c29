/*
 * Launches a doll from the keyboard by handing a fixed power to BeginSimulate, on the doll set
 * here or the one in the run.
 */
#include "gameplay/devtools/Testing.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Input.h"
#include "gameplay/ragdoll/Doll.h"
#include "gameplay/run/GameController.h"
#include "gameplay/vehicles/Vehicle.h"

void Testing::Update() {
  using engine::Input;
  using engine::KeyCode;
  if (Input::GetKeyDown(KeyCode::Space)) {
    engine::Time::SetTimeScale(0.0f);
    Play(1.0f);
  }
  if (Input::GetKeyDown(KeyCode::W)) Play(0.8f);
  if (Input::GetKeyDown(KeyCode::Q)) Play(0.1f);
}

void Testing::Play(float amount) {
  Doll* doll = CurrentDoll.get();
  Vehicle* vehicle = CurrentVehicle.get();
  // The fallback replaces both pointers together: with no doll set but a run present, a
  // CurrentVehicle set here is ignored. A doll set here flies with CurrentVehicle, even if that is
  // null.
  if (!doll)
    if (const GameController* run = GameController::instance()) {
      doll = run->currentDoll();
      vehicle = run->currentVehicle();
    }
  if (!doll) return;
  doll->BeginSimulate(amount, vehicle);
  engine::Log::Info("Play");
}
