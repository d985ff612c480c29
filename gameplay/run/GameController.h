#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "gameplay/run/EndCountdown.h"
#include "gameplay/run/GameState.h"
#include "gameplay/run/LiveRun.h"
#include "gameplay/run/RunButtons.h"
#include "gameplay/run/RunEnd.h"
#include "gameplay/run/RunScenery.h"
#include "gameplay/run/RunSpawner.h"
#include "gameplay/run/RunStateMachine.h"
#include "gameplay/run/Score.h"

namespace engine {
class Texture;
class Transform;
}  // namespace engine
class Doll;
class GameData;
class Kit;
class Level;
class PropPlacer;
class Vehicle;

// The single-player run of the scene "gameplay": spawns the chosen level and the player's doll,
// vehicle and kit (spawner), runs the GAMESTATE machine (states), launches the doll, counts
// down once it rests (countdown) and closes the run. The scene sets the buttons and scenery.
class GameController : public engine::Component, public LiveRun {
 public:
  // The live run controller, or null.
  static GameController* instance();

  RunSpawner spawner;  // the level's doll, vehicle and kit, and the chosen ids
  RunButtons buttons;
  RunScenery scenery;
  EndCountdown countdown{*this, [this] { endGame(RunEnd::Rest); }};

  bool breakHead = false;  // the player's doll broke its head in this run
  Score scoreP1;           // the player's sheet
  Score scoreP2;           // not used in this scene
  engine::Ref<GameData> gFData;
  // How the last run ended (the headless report reads it).
  RunEnd endedBy = RunEnd::None;

  // The run's items, or null.
  Doll* currentDoll() const { return spawner.currentDoll(); }
  Vehicle* currentVehicle() const { return spawner.currentVehicle(); }
  Kit* currentKit() const { return spawner.currentKit(); }
  Level* currentLevel() const { return spawner.currentLevel(); }

  GAMESTATE State() const override { return states_.State(); }
  // Raised with the new state on every change.
  engine::Event<GAMESTATE>& OnStateChange() { return states_.OnStateChange; }
  // The state resumeGame returns to.
  GAMESTATE prevPause() const { return states_.prevPause; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // LiveRun: one sheet, flight only in SIMULATING, the labelled countdown, the cap.
  Score* SheetOf(bool /*isPlayer1*/) override { return &scoreP1; }
  bool Flies(const Doll& /*doll*/) const override { return State() == GAMESTATE::SIMULATING; }
  void DollResting(Doll& /*doll*/, bool resting) override {
    resting ? startCountEndGame() : stopCountEndgame();
  }
  void FlightCapped() override { endGame(RunEnd::Cap); }

  // Sets up a run and enters PREGAME_READY.
  void startNewGame();
  // Launches with power `amount` (0 to 1, clamped; NaN is 0) and enters SIMULATING. Accepted
  // only in PREGAME_READY with a doll; anything else is logged and ignored.
  void startSimulate(float amount);
  // Time back to 1 and the 0.02 s step, reloads the scene and sets up a new run.
  void resetSimulate();
  void ClickResetSimulate() { resetSimulate(); }
  // Leaves prop placing for PREGAME_READY.
  void readySimulate();
  // Prop view on, PREGAME_PROPS.
  void selectProps();
  void selectDolls() const;
  void selectVehicles() const;
  void selectKits() const;
  // Replace the run's doll, vehicle or kit (see RunSpawner).
  void createDoll(int id, bool normalize) { spawner.createDoll(id, normalize); }
  void createVehicle(int id) { spawner.createVehicle(id); }
  void createKit(int id) { spawner.createKit(id); }
  // Fills `slot` with a fresh prop of that id (nothing when the pool has no such id).
  void placeProp(int id, PropPlacer& slot) const { spawner.placeProp(id, slot); }
  // Links the ground detectors below `t` to their parents' detectors.
  static void createGDLinks(engine::Transform* t) { RunSpawner::createGDLinks(t); }
  void ClearProps() const;
  void Eject() const;
  void UseKit() const;
  void nextPose() const;
  void prevPose() const;
  void ShowFace(const std::shared_ptr<engine::Texture>& texture, float aspectRatio) const;
  // The end countdown: a blank second, then "3", "2", "1" a second apart, then the end.
  void startCountEndGame() { countdown.Start(); }
  void stopCountEndgame() { countdown.Stop(); }
  // Ends the run: once per run and only from SIMULATING; a running countdown stops first.
  void endGame(RunEnd cause);
  // PAUSE, holding the state before; a second pause is ignored.
  void pauseGame() { states_.Pause(); }
  // Back to the state before the pause (only while paused).
  void resumeGame() { states_.Resume(); }
  void toMenu();
  void toLevels();
  void showUIs(bool flag) const;
  void CheckShowRate() const;
  // Calls `act` after `time` seconds of game time.
  void DelayAction(std::function<void()> act, float time);

 private:
  void spawnLevel();
  engine::Routine Delayed(std::function<void()> act, float time);

  RunStateMachine states_;
};
