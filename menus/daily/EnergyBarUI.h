#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "foundation/wiring/Singleton.h"

// The menu's energy counter (0 to 5) with its refill timer: below 5 it regains a point every
// 30 minutes of unscaled time, also while the app is closed, and a day away refills it. Set
// canDestroyOnLoad: it goes with its scene.
class EnergyBarUI : public Singleton<EnergyBarUI> {
 public:
  static constexpr const char* kStampKey = "LastTimeResetEnergy";

  // Set on the scene.
  engine::Ref<engine::Text> energyTxt;
  engine::Ref<engine::Text> energyTimeTxt;  // the timer, or "Full"
  engine::Ref<engine::GameObject> addEnergy;

  // Credits the periods since the stored moment, then shows the energy.
  void Start() override;
  // Shown again (its screen came back): the timer, which stopped with it, runs again.
  void OnEnable() override;
  void OnDisable() override;
  // Shows the energy; below 5 the offer button and the running timer, at 5 "Full".
  void SetEnergyTxt();
  // Stops a running timer and starts it again.
  void RestartTimer();

  bool timerRunning() const { return timerRunning_; }

 private:
  engine::Routine Timer();
  void ShowFull();

  engine::RoutineHandle timer_;
  bool timerRunning_ = false;
  bool started_ = false;
};
