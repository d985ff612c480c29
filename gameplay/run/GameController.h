#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "gameplay/run/GameState.h"
#include "gameplay/run/RunEnd.h"
#include "gameplay/run/Score.h"

namespace engine {
class AudioSource;
class Camera;
class GameObject;
class Texture;
class Transform;
}  // namespace engine
class Doll;
class GameData;
class GameParticlesManager;
class Kit;
class Level;
class PropPlacer;
class RandomHexagon;
class TextLabel;
class Vehicle;

// The single-player run of the scene "gameplay": spawns the chosen level, doll, vehicle and
// kit, owns the score sheets, runs the GAMESTATE machine (raising OnStateChange on every
// change), launches the doll, counts down once it rests and closes the run.
class GameController : public engine::Component {
 public:
  // The live run controller, or null.
  static GameController* instance();

  engine::Ref<Doll> currentDoll;
  engine::Ref<Vehicle> currentVehicle;  // none for a run without vehicle
  engine::Ref<Level> currentLevel;
  engine::Ref<Kit> currentKit;  // none when no kit is chosen
  // Scene objects set on the controller.
  engine::Ref<engine::GameObject> propsButton;
  engine::Ref<engine::GameObject> useKitButton;
  engine::Ref<engine::GameObject> ejectButton;
  engine::Ref<engine::GameObject> resetBtn;
  bool breakHead = false;  // the player's doll broke its head in this run
  Score scoreP1;           // the player's sheet
  Score scoreP2;           // not used in this scene
  int lastSelectedPose = 0;
  int lastDollID = 0;
  int lastVehicleID = -1;  // -1: none
  int lastKitID = -1;      // -1: none
  engine::Ref<GameParticlesManager> gameParticles;
  engine::Ref<RandomHexagon> hexaLevel1;
  engine::Ref<RandomHexagon> hexaLevel2;
  engine::Ref<RandomHexagon> hexaLevel3;
  engine::Ref<engine::AudioSource> explodeAudio;  // the shared explosion source
  engine::Ref<GameData> gFData;
  engine::Ref<engine::GameObject> UIs;     // the run buttons shown again at the end
  engine::Ref<engine::Camera> Background;  // the backdrop: this camera's clear colour
  bool isUsedDuringFree = false;           // a vehicle was picked while the ticket ran
  engine::Ref<TextLabel> lbCount;          // the countdown label
  bool counting = false;
  engine::RoutineHandle counter;
  GAMESTATE prevPause = GAMESTATE::JUST_LOADED;
  engine::Event<GAMESTATE> OnStateChange;
  // How the last run ended (the headless report reads it).
  RunEnd endedBy = RunEnd::None;

  GAMESTATE State() const { return _currentState; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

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
  // Replace the run's doll, vehicle or kit; an id missing from its pool falls back to doll 0,
  // no vehicle or no kit.
  void createDoll(int id, bool normalize);
  void createVehicle(int id);
  void createKit(int id);
  // Fills `slot` with a fresh prop of that id (nothing when the pool has no such id).
  void placeProp(int id, PropPlacer& slot);
  // Links the ground detectors below `t` to their parents' detectors.
  static void createGDLinks(engine::Transform* t);
  void ClearProps() const;
  void Eject() const;
  void UseKit() const;
  void nextPose() const;
  void prevPose() const;
  void ShowFace(const std::shared_ptr<engine::Texture>& texture, float aspectRatio) const;
  // The end countdown: a blank second, then "3", "2", "1" a second apart, then the end.
  void startCountEndGame();
  void stopCountEndgame();
  // Ends the run: once per run and only from SIMULATING; a running countdown stops first.
  void endGame(RunEnd cause);
  // PAUSE, holding the state before; a second pause is ignored.
  void pauseGame();
  // Back to the state before the pause (only while paused).
  void resumeGame();
  void toMenu();
  void toLevels();
  void showUIs(bool flag) const;
  void CheckShowRate() const;
  // Calls `act` after `time` seconds of game time.
  void DelayAction(std::function<void()> act, float time);

 private:
  static void Show(const engine::Ref<engine::GameObject>& object, bool shown);
  void SetState(GAMESTATE state);
  void spawnLevel();
  void PlaceDoll() const;
  void CountAchievements() const;
  void LogPlayEvents() const;
  engine::Routine CountDown();
  engine::Routine Delayed(std::function<void()> act, float time);

  GAMESTATE _currentState = GAMESTATE::JUST_LOADED;
};
