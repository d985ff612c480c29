#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "gameplay/run/EndCountdown.h"
#include "gameplay/run/GameState.h"
#include "gameplay/run/LiveRun.h"
#include "gameplay/run/RunButtons.h"
#include "gameplay/run/RunScenery.h"
#include "gameplay/run/RunSpawner.h"
#include "gameplay/run/RunStateMachine.h"
#include "gameplay/run/Score.h"
#include "versus/match/MatchEnd.h"

namespace engine {
class Texture;
}  // namespace engine
class Doll;
class GameData;
class Kit;
class Level;
class Vehicle;

// The versus match of the scene "OnlineFake": the player and a simulated opponent (the bot)
// fly in one level at once, each on its own layers with its own score sheet. The player
// launches from the power bar; the bot launches itself 3 to 5 s after each set-up. The match
// ends once: both dolls at rest after the count, a doll's 90 s flight cap, or the match clock.
class GameControllerOnlineFake : public engine::Component, public LiveRun {
 public:
  // The live match, or null.
  static GameControllerOnlineFake* instance();

  static constexpr float kBotDelayMin = 3.0f;  // seconds of game time after a set-up
  static constexpr float kBotDelayMax = 5.0f;

  RunSpawner player{SpawnSide{"Player1", "Vehicle1"}};
  RunSpawner bot{SpawnSide{"Player2", "Vehicle2"}};
  RunButtons buttons;  // useKitButton, ejectButton, UIs
  RunScenery scenery;  // explodeAudio, gameParticles; the ground tint
  EndCountdown countdown{*this, [this] { FinishCount(); }};
  Score scoreP1;  // the player's sheet
  Score scoreP2;  // the bot's sheet
  engine::Ref<GameData> gFData;
  // How the last match ended, and the bot's launch power (0 before it launched): the headless
  // report reads them.
  MatchEnd endedBy = MatchEnd::None;
  float botPower = 0.0f;

  Doll* currentDoll() const { return player.currentDoll(); }
  Doll* currentDollBot() const { return bot.currentDoll(); }
  Vehicle* currentVehicle() const { return player.currentVehicle(); }
  Vehicle* currentVehicleBot() const { return bot.currentVehicle(); }
  Kit* currentKit() const { return player.currentKit(); }
  Level* currentLevel() const { return player.currentLevel(); }

  GAMESTATE State() const override { return states_.State(); }
  engine::Event<GAMESTATE>& OnStateChange() { return states_.OnStateChange; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // LiveRun: a sheet per side, flight while a doll's own versus state is 1, the shared count.
  Score* SheetOf(bool isPlayer1) override { return isPlayer1 ? &scoreP1 : &scoreP2; }
  bool Flies(const Doll& doll) const override;
  void DollResting(Doll& doll, bool resting) override;
  void FlightCapped() override { endGame(MatchEnd::Cap); }
  // The picker's doll, vehicle or kit (kept for the next match), then the coin bar hides.
  void ChooseItem(SHOP_TYPE kind, int id) override;

  // Sets up a match (clock, dolls, vehicles, kit) and enters PREGAME_READY.
  void startNewGame();
  // The player's launch at power `amount` (0 to 1, clamped; NaN is 0). Accepted only in
  // PREGAME_READY with a doll; anything else is logged and ignored.
  void startSimulate(float amount);
  // The bot's launch: the level's traps arm and the bot flies at a random power.
  void SimulateDollBot();
  // The player's doll, vehicle or kit by pool id (-1 none for vehicle and kit).
  void createDoll(int id, bool normalize) { player.createDoll(id, normalize); }
  void createVehicle(int id);
  void createKit(int id) { player.createKit(id); }
  void selectDolls() const;
  void selectVehicles() const;
  void nextPose() const;
  void prevPose() const;
  void UseKit() const;
  void Eject() const;

  // Starts the end count when both dolls rest and none runs; stops a running one when they
  // do not both rest; leaves a running count alone otherwise.
  void StartCountEndGame();
  // Stops a running count and hides its label (`doll` may be null).
  void StopCountEndGame(const Doll* doll);
  // Ends the match once, whichever end comes first; later calls change nothing.
  void endGame(MatchEnd cause);
  // A new match in the same scene: fresh sheets, no kit, a new level with its traps armed.
  void ResetSimulate();
  void toMenu();
  void showUIs(bool flag) const;
  void ShowCoinBar() const;
  void HideCoinBar() const;
  void ShowFace(const std::shared_ptr<engine::Texture>& texture, float aspectRatio) const;
  void ShowFaceBot(const std::shared_ptr<engine::Texture>& texture, float aspectRatio) const;

 private:
  void spawnLevel();
  void createDollBot();
  void createVehicleBot();
  void ScheduleBot();
  void FinishCount();
  engine::Routine BotAfter(float seconds);

  RunStateMachine states_;
  engine::RoutineHandle botLaunch_;
};
