/*
 * Checks how a score sheet sorts points by kind and when it accepts them. Without a run controller
 * each amount counts, which lets the first test do the sums on a bare sheet; with one, points
 * count only while the run is SIMULATING. Both tests also listen to OnScoreChange, since an
 * accepted amount announces the new total and a refused one must stay silent.
 */
#include <gtest/gtest.h>

#include <vector>

#include "gameplay/run/GameController.h"
#include "gameplay/run/Score.h"
#include "tests/support/game/RunFixture.h"
#include "tests/support/EngineTest.h"

namespace {

class ScoreSheet : public testing_support::EngineTest {};

TEST_F(ScoreSheet, WithoutARunControllerEveryAmountCountsByKind) {
  Score sheet;
  std::vector<std::int64_t> raised;
  sheet.OnScoreChange.Subscribe([&](std::int64_t total) { raised.push_back(total); });
  struct Case {
    std::int64_t amount;
    SCORE_TYPE type;
  };
  // The negative amount is booked like the others: damage ends at 20 - 30 = -10. The total goes
  // from 2752 to 2722, and the last case, which belongs to no tally, still lifts it to 2729.
  const std::vector<Case> cases = {{20, SCORE_TYPE::DAMAGE},    {100, SCORE_TYPE::AIR},
                                   {200, SCORE_TYPE::FLIP},     {101, SCORE_TYPE::BONEBREAK},
                                   {2050, SCORE_TYPE::VEHICLE}, {281, SCORE_TYPE::DISMEMBER},
                                   {-30, SCORE_TYPE::DAMAGE},   {7, static_cast<SCORE_TYPE>(9)}};
  for (const Case& c : cases) sheet.addScore(c.amount, c.type, false);

  EXPECT_EQ(sheet.damageScore, -10);
  EXPECT_EQ(sheet.airScore, 100);
  EXPECT_EQ(sheet.flipScore, 200);
  EXPECT_EQ(sheet.boneBreakScore, 101);
  EXPECT_EQ(sheet.vehicleScore, 2050);
  EXPECT_EQ(sheet.dismemberScore, 281);
  // A kind outside the six changes only the total.
  EXPECT_EQ(sheet.totalScore, 2729);
  EXPECT_EQ(sheet.tally(static_cast<SCORE_TYPE>(9)), 0);
  ASSERT_EQ(raised.size(), cases.size());
  EXPECT_EQ(raised.back(), 2729);

  sheet.ResetScore();
  EXPECT_EQ(sheet.totalScore, 0);
  for (SCORE_TYPE type : kScoreTypes) EXPECT_EQ(sheet.tally(type), 0);
  sheet.ResetScore();  // an empty sheet still announces its 0
  EXPECT_EQ(raised, (std::vector<std::int64_t>{20, 120, 320, 421, 2471, 2752, 2722, 2729, 0, 0}));
}

class ScoreGate : public RunFixture {};

TEST_F(ScoreGate, PointsCountOnlyWhileTheRunFlies) {
  SetUpRun();
  Score& sheet = run().scoreP1;
  int raised = 0;
  sheet.OnScoreChange.Subscribe([&](std::int64_t) { ++raised; });

  sheet.addScore(50, SCORE_TYPE::DAMAGE, false);  // PREGAME_READY
  run().selectProps();
  sheet.addScore(50, SCORE_TYPE::DAMAGE, false);  // PREGAME_PROPS
  run().readySimulate();
  EXPECT_EQ(sheet.totalScore, 0);
  EXPECT_EQ(raised, 0);

  run().startSimulate(0.0f);
  // Only the difference is checked, so points the launch itself might bring do not matter.
  const std::int64_t before = sheet.totalScore;
  sheet.addScore(50, SCORE_TYPE::DAMAGE, false);
  EXPECT_EQ(sheet.totalScore, before + 50);

  run().endGame(RunEnd::Rest);
  const std::int64_t final = sheet.totalScore;
  sheet.addScore(500, SCORE_TYPE::BONEBREAK, false);  // a late collision in POSTGAME
  // The frames give a delayed change the chance to show up before the total is compared.
  Frames(30);
  EXPECT_EQ(sheet.totalScore, final);
}

}  // namespace
