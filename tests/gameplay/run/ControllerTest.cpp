/*
 * Drives the run controller through its states and checks what each move allows: one launch per
 * run, an end only from flight, and a pause that returns to the state it interrupted. The fixture
 * sets up a run first and subscribes afterwards, so the recorded states and popup requests hold
 * only what the test itself causes. Other tests cover the fallback for unknown ids, the events
 * sent at launch and what a reset clears.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/DesktopAnalytics.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/save/PlayerPersistentData.h"
#include "gameplay/kits/Kit.h"
#include "gameplay/props/Level.h"
#include "gameplay/ragdoll/Doll.h"
#include "gameplay/run/GameController.h"
#include "gameplay/run/RunHooks.h"
#include "gameplay/vehicles/Vehicle.h"
#include "tests/support/game/RunFixture.h"

namespace {

class Controller : public RunFixture {
 protected:
  void SetUp() override {
    SetUpRun();
    run().OnStateChange().Subscribe(run(), [this](GAMESTATE s) { states_.push_back(s); });
    RunHooks::showRatePanel().Subscribe(run(), [this] { ++ratePanels_; });
  }
  PlayerPersistentData& player() const { return *PlayerPersistentData::instance(); }
  // The game's events the analytics service received ("play_..."), in order.
  static std::vector<std::string> PlayEvents() {
    std::vector<std::string> names;
    // Casting to a reference throws std::bad_cast if the platform's analytics is another class, so
    // a wrong set-up fails here and does not pass as an empty list.
    const auto& analytics = dynamic_cast<engine::DesktopAnalytics&>(engine::Platform::analytics());
    for (const auto& event : analytics.events())
      if (event.name.rfind("play_", 0) == 0) names.push_back(event.name);
    return names;
  }

  std::vector<GAMESTATE> states_;
  int ratePanels_ = 0;
};

TEST_F(Controller, AFirstLaunchSpawnsDollZeroWithoutVehicleOrKit) {
  EXPECT_EQ(run().spawner.lastDollID, 0);
  EXPECT_EQ(run().spawner.lastVehicleID, -1);
  EXPECT_EQ(run().spawner.lastKitID, -1);
  EXPECT_FALSE(run().currentVehicle());
  EXPECT_FALSE(run().currentKit());
  EXPECT_EQ(doll().poses.savedPrefix, "NoVehicle");
  EXPECT_EQ(doll().poses.currentPose, 0);
  EXPECT_TRUE(doll().pushStart->gameObject().activeSelf());
  const Level& level = *run().currentLevel();
  EXPECT_EQ(doll().transform().position(), level.noVehicleSpawn->position());
}

TEST_F(Controller, OnlyTheFirstReleaseLaunches) {
  run().startSimulate(0.0f);  // fill 0 still launches
  EXPECT_EQ(run().State(), GAMESTATE::SIMULATING);
  run().startSimulate(1.0f);  // a second release, or a second caller
  Frames(2);
  run().endGame(RunEnd::Rest);
  run().startSimulate(1.0f);  // and nothing after the end
  EXPECT_EQ(player().AmountPlay(), 1);
  // The exact list also shows that the later startSimulate calls sent nothing, since one launch
  // alone sends these three events.
  EXPECT_EQ(PlayEvents(), (std::vector<std::string>{"play_char_Rookie (Doll)", "play_level_0",
                                                    "play_vehicle_no_vehicle"}));
  EXPECT_EQ(states_, (std::vector<GAMESTATE>{GAMESTATE::SIMULATING, GAMESTATE::POSTGAME}));
}

TEST_F(Controller, TheRunEndsOnlyFromFlightAndOnlyOnce) {
  run().endGame(RunEnd::Rest);  // before the launch: ignored
  EXPECT_EQ(run().State(), GAMESTATE::PREGAME_READY);
  run().startSimulate(0.5f);
  run().endGame(RunEnd::Cap);
  run().endGame(RunEnd::Rest);
  EXPECT_EQ(run().endedBy, RunEnd::Cap);
  EXPECT_EQ(states_, (std::vector<GAMESTATE>{GAMESTATE::SIMULATING, GAMESTATE::POSTGAME}));
}

TEST_F(Controller, PauseHoldsTheStateAndASecondPauseIsIgnored) {
  // Going to the props state first makes the check on prevPause meaningful: a resume that simply
  // went back to PREGAME_READY would fail.
  run().selectProps();
  run().pauseGame();
  run().pauseGame();
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_EQ(run().prevPause(), GAMESTATE::PREGAME_PROPS);
  run().resumeGame();
  run().resumeGame();  // not paused: nothing
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(states_, (std::vector<GAMESTATE>{GAMESTATE::PREGAME_PROPS, GAMESTATE::PAUSE,
                                             GAMESTATE::PREGAME_PROPS}));
}

TEST_F(Controller, MissingVehiclesAndKitsFallBackToNone) {
  // An id with no vehicle behind it is stored as -1 and not as 99, and the doll goes back to the
  // poses for riding without one. The launch at the end shows that a run with every fallback in
  // use can still start.
  run().createVehicle(99);
  EXPECT_FALSE(run().currentVehicle());
  EXPECT_EQ(run().spawner.lastVehicleID, -1);
  EXPECT_EQ(doll().poses.savedPrefix, "NoVehicle");
  run().createKit(99);
  EXPECT_FALSE(run().currentKit());
  EXPECT_EQ(run().spawner.lastKitID, -1);
  run().createDoll(99, false);  // not in the pool: doll 0
  Frames(1);
  ASSERT_TRUE(run().currentDoll());
  EXPECT_EQ(run().spawner.lastDollID, 0);
  run().startSimulate(1.0f);
  EXPECT_EQ(run().State(), GAMESTATE::SIMULATING);
}

TEST_F(Controller, AnalyticsNameAnIdThePoolDoesNotHold) {
  // Only the remembered id changes here; the doll already in the scene stays. The lookup of a name
  // for 77 fails, so the event carries the bare number.
  run().spawner.lastDollID = 77;
  run().startSimulate(0.0f);
  ASSERT_FALSE(PlayEvents().empty());
  EXPECT_EQ(PlayEvents().front(), "play_char_77");
}

TEST_F(Controller, TheRatePopupOpensOnTheThirdOfEveryFourPlays) {
  struct Case {
    int plays, online, canShowRate;
    // The popup opens when plays and online plays, counted after the launch, leave 3 on division
    // by 4. 6 becomes 7 and opens, 7 becomes 8 and does not, 4 + 2 becomes 7 and opens, 10 becomes
    // 11 and opens. The fourth case also reaches 7, but a canShowRate of 1 keeps the popup closed.
    int opened;
  };
  // AmountPlay rises by one at the launch.
  const std::vector<Case> cases = {{6, 0, 0, 1}, {7, 0, 0, 0}, {4, 2, 0, 1},
                                   {6, 0, 1, 0}, {1, 0, 0, 0}, {10, 0, 0, 1}};
  for (const Case& c : cases) {
    player().SetAmountPlay(c.plays);
    player().SetAmountPlayOnline(c.online);
    player().SetCanShowRate(c.canShowRate);
    ratePanels_ = 0;
    // The previous round ended in POSTGAME, from which startSimulate does nothing, so each round
    // needs a reset before its launch. The counters are set beforehand because the launch raises
    // AmountPlay.
    run().resetSimulate();
    run().startSimulate(0.0f);
    run().endGame(RunEnd::Rest);
    EXPECT_EQ(ratePanels_, c.opened) << c.plays << "+" << c.online;
  }
}

TEST_F(Controller, AResetStartsANewRunWithoutAKit) {
  run().startSimulate(1.0f);
  Frames(30);
  run().resetSimulate();
  EXPECT_EQ(run().State(), GAMESTATE::PREGAME_READY);
  EXPECT_EQ(run().scoreP1.totalScore, 0);
  EXPECT_EQ(run().spawner.lastKitID, -1);
  // The default of 0 differs from the expected -1, so a key that was never written fails the
  // check.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("LastKitID", 0), -1);
  EXPECT_FALSE(run().countdown.counting());
  Frames(1);
  EXPECT_TRUE(doll().pushStart->gameObject().activeSelf());
  EXPECT_TRUE(doll().listBreakPart.empty());
}

TEST_F(Controller, TheResetButtonShowsInFlightOnceARunWasFinished) {
  run().startSimulate(0.0f);
  EXPECT_FALSE(run().buttons.resetBtn->activeSelf());
  run().resetSimulate();
  // Set before the second launch, this count is what separates it from the first one, which left
  // the button hidden.
  player().SetCountFinishLevel(1);
  run().startSimulate(0.0f);
  EXPECT_TRUE(run().buttons.resetBtn->activeSelf());
}

}  // namespace
