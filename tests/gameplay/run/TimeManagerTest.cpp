/*
 * Checks the slow motion: half speed for half a second of game time, with the physics step scaled
 * along, then a return to normal. Listeners are told only while a run is flying. Until waits by
 * game time, Frames by frames, so a test can follow the effect through slowed time or step past a
 * pause.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "gameplay/run/GameController.h"
#include "gameplay/run/GameTimeManager.h"
#include "tests/support/game/RunFixture.h"

namespace {

class SlowMotion : public RunFixture {
 protected:
  void SetUp() override {
    SetUpRun();
    time().OnGameTimeChange.Subscribe(run(), [this](float v) { raised_.push_back(v); });
  }
  GameTimeManager& time() const { return *GameTimeManager::instance(); }
  // Frames until `seconds` of game time have passed since `from`.
  void Until(float from, float seconds) {
    while (engine::Time::time() - from < seconds) Frames(1);
  }

  std::vector<float> raised_;
};

TEST_F(SlowMotion, HalfSpeedForHalfAGameSecondWithTheStepScaledAlong) {
  EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 1.0f / 60.0f);
  run().startSimulate(0.0f);
  const float start = engine::Time::time();
  time().slowTime();
  EXPECT_EQ(engine::Time::timeScale(), 0.5f);
  EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 1.0f / 120.0f);
  Until(start, 0.48f);
  EXPECT_EQ(engine::Time::timeScale(), 0.5f);
  Until(start, 0.52f);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 1.0f / 60.0f);
  // Listeners do not receive the time scale: they get 1.5 when it drops to 0.5, and 1.0 on the
  // return.
  EXPECT_EQ(raised_, (std::vector<float>{1.5f, 1.0f}));
}

TEST_F(SlowMotion, ASecondBreakRestartsTheWait) {
  run().startSimulate(0.0f);
  const float first = engine::Time::time();
  time().slowTime();
  Until(first, 0.3f);
  const float second = engine::Time::time();
  time().slowTime();
  // The first wait would have ended at 0.5 s. This point is about 0.75 s after the first call, so
  // half speed here means that the second call began a new wait.
  Until(second, 0.45f);
  EXPECT_EQ(engine::Time::timeScale(), 0.5f);  // past the first one's end
  Until(second, 0.55f);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(raised_, (std::vector<float>{1.5f, 1.5f, 1.0f}));
}

TEST_F(SlowMotion, BeforeTheLaunchTimeSlowsWithoutTellingAnyone) {
  time().slowTime();
  EXPECT_EQ(engine::Time::timeScale(), 0.5f);
  // 70 frames at half speed are about 0.58 s of game time, just past the half second.
  Frames(70);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_TRUE(raised_.empty());
}

TEST_F(SlowMotion, APauseHoldsItAndTheResumeEndsItEarly) {
  run().startSimulate(0.0f);
  time().slowTime();
  run().pauseGame();
  // Game time stands still at scale 0, so Until would never return here.
  Frames(120);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  run().resumeGame();
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 1.0f / 60.0f);
  Frames(60);  // the routine's own later return to normal changes nothing
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

}  // namespace
