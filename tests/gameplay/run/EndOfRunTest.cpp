/*
 * Checks the two ways a run ends by itself, a countdown once the doll is at rest and a cap at
 * ninety seconds, and what the finished run adds to the achievement counters. Launch notes the
 * game time, and FlyUntil steps frames against it, so every mark in the tests is in seconds since
 * the launch. The fixture replaces the achievement pool with one record per element, which lets a
 * test read each counter on its own. State changes and countdown sounds are collected alongside to
 * catch an end that happens twice.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/save/PlayerPersistentData.h"
#include "foundation/widgets/TextLabel.h"
#include "foundation/wiring/FoundationHooks.h"
#include "gameplay/ragdoll/Doll.h"
#include "gameplay/ragdoll/DollPart.h"
#include "gameplay/run/GameController.h"
#include "gameplay/run/WholeNumbers.h"
#include "tests/support/game/RunFixture.h"

namespace {

// A resting doll floating in still air: its hip is slower than 7 from the launch on.
class EndOfRun : public RunFixture {
 protected:
  void SetUp() override {
    SetUpRun();
    FloatDoll();
    // One record per achievement element, so each element's count can be read back.
    GameData& data = *GameData::instance();
    // The existing records are removed first, because Element returns the first match and an older
    // record with the same element would hide the new one.
    data.achievementPool.clear();
    for (int element = 1; element <= 24; ++element)
      data.achievementPool.emplace_back(element, element, "", 1000000000, 0,
                                        "TestRecord" + std::to_string(element));
    run().OnStateChange().Subscribe([this](GAMESTATE s) { states_.push_back(s); });
    FoundationHooks::playEffect().Subscribe(*run().currentDoll(),
                                            [this](const std::string& clip, float) {
                                              if (clip == "countDown") ++countDownSounds_;
                                            });
  }

  // An element without a record gives -1, which cannot be mistaken for a counter that was never
  // fed and stands at 0.
  std::int64_t Element(int element) const {
    for (const auto& record : GameData::instance()->achievementPool)
      if (record.elementID == element) return record.currentPlayingAmount();
    return -1;
  }
  std::string Label() const {
    const TextLabel* label = run().countdown.lbCount.get();
    return label->gameObject().activeSelf() ? label->text() : "(hidden)";
  }
  // Frames until `seconds` after the launch, each first pushing the hip at `hipSpeed`.
  void FlyUntil(float seconds, float hipSpeed = -1.0f) {
    // The loop also stops as soon as the run leaves SIMULATING, so the clock then stands at the
    // moment of the end. A negative hipSpeed leaves the hip alone, while 0 actively holds it
    // still.
    while (run().State() == GAMESTATE::SIMULATING && engine::Time::time() - launched_ < seconds) {
      if (hipSpeed >= 0.0f) doll().hip->rigidbody->SetVelocity({hipSpeed, 0.0f, 0.0f});
      Frames(1);
    }
  }
  void Launch() {
    run().startSimulate(0.0f);
    launched_ = engine::Time::time();
  }

  float launched_ = 0.0f;
  std::vector<GAMESTATE> states_;
  int countDownSounds_ = 0;
};

TEST_F(EndOfRun, ABlankSecondThenThreeTwoOneASecondApart) {
  Launch();
  struct Mark {
    float seconds;
    const char* label;
  };
  // The rest test starts after the first second; the countdown ends the run 4 s later.
  const std::vector<Mark> marks = {
      {0.9f, "(hidden)"}, {1.5f, ""}, {2.5f, "3"}, {3.5f, "2"}, {4.5f, "1"}};
  for (const Mark& mark : marks) {
    FlyUntil(mark.seconds);
    EXPECT_EQ(Label(), mark.label) << mark.seconds;
    EXPECT_EQ(run().State(), GAMESTATE::SIMULATING) << mark.seconds;
  }
  // One second before the rest test plus four of countdown puts the end at about 5 s; 5.2 leaves
  // room for whole frames.
  FlyUntil(5.2f);
  EXPECT_EQ(run().State(), GAMESTATE::POSTGAME);
  EXPECT_EQ(run().endedBy, RunEnd::Rest);
  EXPECT_EQ(Label(), "(hidden)");
  // One sound for each of 3, 2 and 1; the blank first second is silent.
  EXPECT_EQ(countDownSounds_, 3);
  EXPECT_EQ(Element(1), 1);
  EXPECT_EQ(Element(11), 1);
  EXPECT_EQ(Element(18), 1);
  EXPECT_EQ(PlayerPersistentData::instance()->LastKitID(), -1);
  EXPECT_EQ(states_, (std::vector<GAMESTATE>{GAMESTATE::SIMULATING, GAMESTATE::POSTGAME}));
}

TEST_F(EndOfRun, ABounceCancelsTheCountdownAndTheNextOneStartsBlank) {
  Launch();
  FlyUntil(2.6f);
  ASSERT_EQ(Label(), "3");
  // At 20 the hip is well above the 7 that counts as rest, and pushing it on every frame keeps it
  // there until the label has gone.
  FlyUntil(2.8f, 20.0f);  // a bounce
  EXPECT_EQ(Label(), "(hidden)");
  EXPECT_FALSE(run().countdown.counting());
  doll().NoVelocity();  // and at rest again
  FlyUntil(3.3f);
  EXPECT_EQ(Label(), "");
  // The second countdown starts just after 2.8 s and ends near 6.8 s. At 6.6 s the run must still
  // be flying, which it would not be if the time counted before the bounce had been kept.
  FlyUntil(6.6f);
  EXPECT_EQ(run().State(), GAMESTATE::SIMULATING);  // 4 s from the second start
  FlyUntil(7.0f);
  EXPECT_EQ(run().State(), GAMESTATE::POSTGAME);
}

TEST_F(EndOfRun, NinetySecondsOfFlightEndTheRunOnceAlsoWithACountdownRunning) {
  Launch();
  // Kept moving for 88 s, then left to slow down: its countdown would end at about 92 s.
  while (engine::Time::time() - launched_ < 88.0f) {
    doll().hip->rigidbody->SetVelocity({20.0f, 0.0f, 0.0f});
    Frames(4, 4.0f / 60.0f);
  }
  // Held still from about 88 s, the hip starts a countdown that cannot finish before the cap at 90
  // s, so both ways of ending are pending at once.
  FlyUntil(89.5f, 0.0f);
  ASSERT_TRUE(run().countdown.counting());
  FlyUntil(90.2f);
  EXPECT_EQ(run().State(), GAMESTATE::POSTGAME);
  EXPECT_EQ(run().endedBy, RunEnd::Cap);
  EXPECT_NEAR(engine::Time::time() - launched_, 90.0f, 0.05f);
  Frames(360);  // past where the countdown would have ended
  EXPECT_EQ(run().State(), GAMESTATE::POSTGAME);
  // A second end would feed this counter again and leave it at 2.
  EXPECT_EQ(Element(1), 1);
  EXPECT_EQ(Element(5), RoundHalfEven(doll().flight.TotalAirTime));
  EXPECT_EQ(states_, (std::vector<GAMESTATE>{GAMESTATE::SIMULATING, GAMESTATE::POSTGAME}));
}

TEST_F(EndOfRun, TheFinishedRunFeedsEachGroupOfAchievementCounters) {
  struct Case {
    std::int64_t total;
    std::int64_t thirtieths;
  };
  // The thirtieths are whole ones taken per run, with the remainder dropped: 59 gives 1, 29 gives
  // 0 and 300 gives 10, together 11. Dividing the sum of 388 by 30 would give 12, so the cases
  // tell the two ways apart.
  const std::vector<Case> cases = {{59, 1}, {29, 0}, {300, 10}};
  std::int64_t total = 0, thirtieths = 0;
  for (const Case& c : cases) {
    run().resetSimulate();
    FloatDoll();
    Launch();
    // The points have to come after the launch, because the score ignores them in any state but
    // SIMULATING.
    run().scoreP1.addScore(c.total, SCORE_TYPE::DAMAGE, false);
    run().endGame(RunEnd::Rest);
    total += c.total;
    thirtieths += c.thirtieths;
    EXPECT_EQ(Element(8), thirtieths) << c.total;
  }
  for (int element : {2, 12, 19}) EXPECT_EQ(Element(element), total) << element;
  // These count finished runs, one for each of the three cases, whatever the score was.
  for (int element : {1, 11, 18}) EXPECT_EQ(Element(element), 3) << element;
  // Each run ends without a single frame of flight and scores only damage, so these counters get
  // nothing.
  for (int element : {3, 4, 7, 13, 20, 24}) EXPECT_EQ(Element(element), 0) << element;
  EXPECT_EQ(Element(9), 0);  // no element 9 or 10 is fed
  EXPECT_EQ(Element(10), 0);
}

}  // namespace
