/*
 * Checks how frame time turns into fixed steps and into the scaled and real clocks. StepCounter
 * records the number of steps and the delta seen in each, while Frames supplies frames of a chosen
 * length.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class StepCounter : public Component {
 public:
  int steps = 0;
  std::vector<float> fixedDeltas;
  void FixedUpdate() override {
    ++steps;
    // Inside a fixed step deltaTime gives the step length and not the frame's, so it must be
    // sampled here.
    fixedDeltas.push_back(Time::deltaTime());
  }
};

class TimeTest : public testing_support::EngineTest {};

TEST_F(TimeTest, FixedStepsPerFrame) {
  struct Case {
    float frame;
    float step;
    int frames;
    int expectedSteps;
  };
  const Case cases[] = {
      {1.0f / 60, 1.0f / 60, 60, 60},  // one step a frame
      {1.0f / 60, 0.02f, 60, 50},      // 1 s of 0.02 s steps
      {1.0f / 30, 1.0f / 60, 30, 60},  // two steps a frame
      {0.25f, 0.02f, 4, 32},           // capped at 8 steps a frame, the rest dropped
      {2.0f, 0.02f, 1, 8},             // a stall: cap on the frame delta and on steps
  };
  for (const Case& c : cases) {
    // A new launch for each case, so unspent time and counts do not carry over.
    Relaunch();
    Time::SetFixedDeltaTime(c.step);
    auto& counter = GameObject::Create("c")->AddComponent<StepCounter>();
    // For the 0.25 s frames, 0.25 / 0.02 would be 12 steps; the cap of 8 over 4 frames gives 32.
    Frames(c.frames, c.frame);
    EXPECT_EQ(counter.steps, c.expectedSteps) << "frame " << c.frame << " step " << c.step;
    for (float d : counter.fixedDeltas)
      EXPECT_FLOAT_EQ(d, c.step) << "deltaTime reads as the fixed step";
  }
}

TEST_F(TimeTest, ClocksAdvanceByScaledAndRealTime) {
  Frames(60);
  EXPECT_NEAR(Time::time(), 1.0f, 1e-4);
  Time::SetTimeScale(0.5f);
  // One more real second at half scale adds 0.5 s of game time, hence 1.5 against 2.0.
  Frames(60);
  EXPECT_NEAR(Time::time(), 1.5f, 1e-4);
  EXPECT_NEAR(Time::unscaledTime(), 2.0f, 1e-4);
  EXPECT_NEAR(Time::deltaTime(), 0.5f / 60, 1e-6);
  EXPECT_NEAR(Time::unscaledDeltaTime(), 1.0f / 60, 1e-6);
  EXPECT_EQ(Time::frameCount(), 120u);
}

TEST_F(TimeTest, TimeScaleZeroHaltsFixedStepsAndGameTime) {
  auto& counter = GameObject::Create("c")->AddComponent<StepCounter>();
  Time::SetTimeScale(0.0f);
  Frames(30);
  EXPECT_EQ(counter.steps, 0);
  EXPECT_FLOAT_EQ(Time::time(), 0.0f);
  EXPECT_NEAR(Time::unscaledTime(), 0.5f, 1e-4);
}

}  // namespace
