/*
 * Drives the game controller through the states of a run and checks that the in-game screen
 * follows. The controller's calls change the state, a frame passes, and the tests read the panels,
 * the labels and the counters in calls_. The end of a run gets the closest look: it opens the end
 * screen and an interstitial once, unless a callback has been set to take that end instead. Scores
 * are expected in the labels without a frame in between, and a launch spends one kit.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/save/PlayerPersistentData.h"
#include "foundation/screens/UIScene.h"
#include "gameplay/props/Level.h"
#include "gameplay/run/GameController.h"
#include "gameplay/run/ScoreType.h"
#include "gameplay/screens/IngameRefs.h"
#include "gameplay/screens/IngameUIController.h"
#include "gameplay/screens/Recycled_EndgameUIController.h"
#include "gameplay/screens/Recycled_PowerBar.h"
#include "tests/support/game/RunScreenTest.h"

namespace {

bool Shown(const engine::Ref<engine::GameObject>& object) {
  return object && object->activeSelf();
}

// The panels that change with the state. The table below fills this by position, so the order of
// the fields must stay in step with its rows. The first three are read from the screen, the last
// two from the power bar.
struct Look {
  bool simulating, kitGrid, bottom, dismount, ready;
};

class HudTest : public RunScreenTest {
 protected:
  Look look() const {
    const IngameUIController& h = hud();
    return {Shown(h.simulating), Shown(h.kitGrid), Shown(h.groupBottomSimulating),
            Shown(bar().dismount), Shown(bar().ready)};
  }
  // The step's name goes into the failure message, because one loop checks all the rows.
  void ExpectLook(const Look& want, const std::string& when) const {
    const Look got = look();
    EXPECT_EQ(got.simulating, want.simulating) << when;
    EXPECT_EQ(got.kitGrid, want.kitGrid) << when;
    EXPECT_EQ(got.bottom, want.bottom) << when;
    EXPECT_EQ(got.dismount, want.dismount) << when;
    EXPECT_EQ(got.ready, want.ready) << when;
  }
};

// The steps form one continuous run, each starting from the state the previous one left, so their
// order matters. PAUSE has two looks: over placing it keeps the kit grid and hides the simulating
// panel, while over a flight nothing changes. Despite its name, that panel shows before the launch
// and is off in flight.
TEST_F(HudTest, ThePanelsFollowEveryStateOfTheRun) {
  StartRun();
  struct Step {
    std::string name;
    std::function<void(GameController&)> act;
    GAMESTATE state;
    Look look;
  };
  const std::vector<Step> steps = {
      {"set up",
       [](GameController&) {},
       GAMESTATE::PREGAME_READY,
       {true, true, false, true, false}},
      {"props",
       [](GameController& r) { r.selectProps(); },
       GAMESTATE::PREGAME_PROPS,
       {true, true, false, false, true}},
      {"pause while placing",
       [](GameController& r) { r.pauseGame(); },
       GAMESTATE::PAUSE,
       {false, true, false, false, true}},
      {"resume",
       [](GameController& r) { r.resumeGame(); },
       GAMESTATE::PREGAME_PROPS,
       {true, true, false, false, true}},
      {"ready",
       [](GameController& r) { r.readySimulate(); },
       GAMESTATE::PREGAME_READY,
       {true, true, false, true, false}},
      {"launch",
       [](GameController& r) { r.startSimulate(0.5f); },
       GAMESTATE::SIMULATING,
       {false, false, true, false, false}},
      {"pause in flight",
       [](GameController& r) { r.pauseGame(); },
       GAMESTATE::PAUSE,
       {false, false, true, false, false}},
      {"resume in flight",
       [](GameController& r) { r.resumeGame(); },
       GAMESTATE::SIMULATING,
       {false, false, true, false, false}},
      {"end",
       [](GameController& r) { r.endGame(RunEnd::Rest); },
       GAMESTATE::POSTGAME,
       {false, false, true, false, false}},
  };
  for (const Step& step : steps) {
    step.act(run());
    Frames(1);
    // Stops at the first wrong state, since the later steps would start from the wrong place.
    ASSERT_EQ(run().State(), step.state) << step.name;
    ExpectLook(step.look, step.name);
  }
}

TEST_F(HudTest, TheRunEndsOnceWithTheScreenAndAnInterstitial) {
  StartRun();
  // Compared as a difference, because the count may already hold earlier plays of the level.
  const int played = endgame().thislevelAmountPlay;
  EndRunWithScore(1200);
  Frames(2);
  EXPECT_EQ(calls_->interstitials, 1);
  EXPECT_EQ(endgame().thislevelAmountPlay, played + 1);
  EXPECT_TRUE(hud().endgame->gameObject().activeSelf());
  // A pause and a resume at the end raise POSTGAME again: nothing more opens.
  run().pauseGame();
  Frames(1);
  run().resumeGame();
  Frames(2);
  EXPECT_EQ(run().State(), GAMESTATE::POSTGAME);
  EXPECT_EQ(calls_->interstitials, 1);
  EXPECT_EQ(endgame().thislevelAmountPlay, played + 1);
}

// The callback replaces both the end screen and the interstitial for one end, and is cleared once
// it has been called. The next end in the same test must therefore go the normal way, with called
// still at 1.
TEST_F(HudTest, ATutorialCallbackTakesTheFirstEndOnly) {
  StartRun();
  int called = 0;
  hud().endgameCallback = [&] { ++called; };
  EndRunWithScore(100);
  Frames(2);
  EXPECT_EQ(called, 1);
  EXPECT_EQ(calls_->interstitials, 0);
  EXPECT_FALSE(hud().endgame->gameObject().activeSelf());
  EXPECT_FALSE(hud().endgameCallback);

  // The next run of the scene ends with the screen.
  run().resetSimulate();
  // The reset replaces the scene, so the controller and the screen are fetched again on each
  // check. Waiting for the state alone is not enough: the screen must also point at the live
  // controller, or hud() could be used before the two are connected.
  ASSERT_TRUE(FramesUntil([] {
    const GameController* live = GameController::instance();
    return live && live->State() == GAMESTATE::PREGAME_READY && IngameUIController::Instance() &&
           IngameUIController::Instance()->gameController.get() == live;
  }));
  Frames(2);
  // The reloaded scene's references are the ones the tutorial finds.
  IngameRefs& refs = IngameRefs::Instance();
  ASSERT_NE(refs.PowerBarEvent(), nullptr);
  EXPECT_EQ(refs.PowerBarEvent()->power.get(), hud().pBar.get());
  EXPECT_NE(refs.PauseBtn(), nullptr);
  EXPECT_EQ(refs.EndGamePanel(), &hud().endgame->gameObject());
  EndRunWithScore(100);
  Frames(2);
  EXPECT_EQ(called, 1);
  EXPECT_EQ(calls_->interstitials, 1);
  EXPECT_TRUE(hud().endgame->gameObject().activeSelf());
}

TEST_F(HudTest, TheScoreAndTheBestShowAtOnce) {
  StartRun();
  const int levelID = run().currentLevel()->levelID;
  // Higher than the 1250 the run reaches, so the best label is expected to keep the stored value.
  player().setBestScore(levelID, 4321);
  run().startSimulate(0.2f);
  run().scoreP1.addScore(250, SCORE_TYPE::AIR, false);
  // No frame is stepped after addScore: the label has to change within the call itself.
  EXPECT_EQ(hud().lbScore->text(), "250");
  EXPECT_EQ(hud().lbBest->text(), "4321");
  run().scoreP1.addScore(1000, SCORE_TYPE::FLIP, false);
  EXPECT_EQ(hud().lbScore->text(), "1250");
}

TEST_F(HudTest, TheLaunchSpendsOneOfTheChosenKit) {
  StartRun();
  EXPECT_EQ(calls_->kitsConsumed, 0);
  run().startSimulate(0.4f);
  Frames(1);
  EXPECT_EQ(calls_->kitsConsumed, 1);
  // A second release in flight launches nothing and spends nothing.
  run().startSimulate(0.4f);
  Frames(1);
  EXPECT_EQ(calls_->kitsConsumed, 1);
}

}  // namespace
