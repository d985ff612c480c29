/*
 * Checks when tweens advance and what value each frame leaves: easing, delays, loops, clocks,
 * curves and vector values. Most tests start a tween on the fixture's value_, step frames of 0.25
 * s and compare with numbers worked out by hand. Linear easing keeps those numbers simple, since
 * progress then equals elapsed time over duration. Tables that reuse value_ reset it before each
 * row, because a tween reads its start from it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "tests/engine/tween/TweenTestFixture.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Tweener;
using engine::UpdateClock;

TEST_F(TweenTest, AdvancesEachFrameAndCompletesOnce) {
  int completions = 0;
  int updates = 0;
  const Tweener t =
      TweenValue(10.0f, 1.0f).SetEase(Ease::Linear).OnUpdate([&] { ++updates; }).OnComplete([&] {
        ++completions;
      });
  for (const float expected : {2.5f, 5.0f, 7.5f}) {
    Step();
    EXPECT_FLOAT_EQ(value_, expected);
    EXPECT_TRUE(t.IsActive());
  }
  Step();
  EXPECT_FLOAT_EQ(value_, 10.0f);
  EXPECT_FALSE(t.IsActive());
  // Extra frames must add no completion, update or write. Four of each kind of call also shows
  // that the last frame's update runs and that completing adds no second write.
  Step(3);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(updates, 4);
  EXPECT_EQ(writes_, 4);
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndOvershootIsPerTween) {
  TweenValue(1.0f, 1.0f);
  // Half way, OutQuad gives 1 - 0.5 * 0.5 = 0.75.
  Step(2);
  EXPECT_FLOAT_EQ(value_, 0.75f);

  float other = 0.0f;
  engine::Tween::To(
      nullptr, "other", [&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f)
      .SetEase(Ease::OutBack, 3.0f);
  // The overshoot of 3 given to SetEase yields 1 + 0.25 * (4 * -0.5 + 3) = 1.25, where the default
  // would give about 1.09.
  Step(2);
  EXPECT_FLOAT_EQ(other, 1.25f);
}

// Runs an action once, in its first Update.
class RunInUpdate : public engine::Component {
 public:
  std::function<void()> action;
  void Update() override { std::exchange(action, nullptr)(); }
};

TEST_F(TweenTest, TweenMadeDuringAFrameStartsOnTheNext) {
  // One made in a component's Update, and one chained inside another's completion.
  std::vector<float> seen;
  object_->AddComponent<RunInUpdate>().action = [&] {
    TweenValue(1.0f, 0.25f).SetEase(Ease::Linear).OnComplete([&] {
      TweenValue(0.0f, 0.5f).SetEase(Ease::Linear);
    });
  };
  for (int i = 0; i < 5; ++i) {
    Step();
    seen.push_back(value_);
  }
  // Frame 1 only creates the tween, frame 2 completes it at 1 and creates the chained one, and
  // frames 3 and 4 bring that down through 0.5 to 0.
  EXPECT_EQ(seen, (std::vector<float>{0.0f, 1.0f, 0.5f, 0.0f, 0.0f}));
}

TEST_F(TweenTest, DelayHoldsAndReadsTheStartValueWhenItEnds) {
  struct Case {
    float delay;
    std::vector<float> expected;  // value after each frame
  };
  // The value moves 1 per frame. With a delay of 0.6 the third frame ends at 0.75 s, 0.15 s past
  // the delay, so it shows 0.15 * 4 = 0.6: the rest of the frame is used, not lost.
  const Case kCases[] = {
      {0.0f, {1.0f, 2.0f, 3.0f, 4.0f}},
      {0.5f, {0.0f, 0.0f, 1.0f, 2.0f, 3.0f, 4.0f}},
      {0.6f, {0.0f, 0.0f, 0.6f, 1.6f, 2.6f, 3.6f, 4.0f}},  // starts 0.15 s into its frame
  };
  for (const Case& c : kCases) {
    engine::Tween::Kill(object_);
    value_ = 0.0f;
    TweenValue(4.0f, 1.0f).SetEase(Ease::Linear).SetDelay(c.delay);
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
      Step();
      EXPECT_NEAR(value_, c.expected[i], 1e-5f) << "delay " << c.delay << " frame " << i;
    }
  }

  // A value changed during the delay is where the tween starts from.
  value_ = 0.0f;
  TweenValue(10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
  Step();
  value_ = 6.0f;
  // The first of these frames uses up the delay and the second runs a quarter of 6 to 10, giving
  // 7. A start read at creation would give 2.5.
  Step(2);
  EXPECT_FLOAT_EQ(value_, 7.0f);
}

TEST_F(TweenTest, LoopsRestartOrYoyoForTheirCount) {
  struct Case {
    int loops;
    LoopType type;
    float seconds;
    float expected;
    bool active;
  };
  // In yoyo, every second loop runs backwards: 1.25 s is a quarter into loop two, so 10 - 2.5 =
  // 7.5. At 11.25 s eleven loops are done and the twelfth runs back, again 7.5.
  const Case kCases[] = {
      {2, LoopType::Restart, 0.5f, 5.0f, true},    {2, LoopType::Restart, 1.25f, 2.5f, true},
      {2, LoopType::Restart, 2.0f, 10.0f, false},  {2, LoopType::Restart, 3.0f, 10.0f, false},
      {2, LoopType::Yoyo, 1.25f, 7.5f, true},      {2, LoopType::Yoyo, 2.0f, 0.0f, false},
      {3, LoopType::Yoyo, 2.5f, 5.0f, true},       {3, LoopType::Yoyo, 3.0f, 10.0f, false},
      {0, LoopType::Yoyo, 1.0f, 10.0f, false},  // 0 plays once
      {-1, LoopType::Restart, 10.25f, 2.5f, true}, {-1, LoopType::Yoyo, 11.25f, 7.5f, true},
      {-7, LoopType::Yoyo, 10.5f, 5.0f, true},  // any negative count is endless
  };
  for (const Case& c : kCases) {
    // An endless row leaves its tween running, with a callback that refers to that row's
    // completions. Ending it without completing keeps the callback from running after the variable
    // is gone.
    engine::Tween::Kill(object_);
    value_ = 0.0f;
    int completions = 0;
    const Tweener t =
        TweenValue(10.0f, 1.0f).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] {
          ++completions;
        });
    // The times are multiples of 0.25, so the cast drops nothing: 11.25 s is 45 frames.
    Step(static_cast<int>(c.seconds / kDt));
    const auto label = testing::Message() << c.loops << " loops, type " << static_cast<int>(c.type)
                                          << ", " << c.seconds << " s";
    EXPECT_NEAR(value_, c.expected, 1e-4f) << label;
    EXPECT_EQ(t.IsActive(), c.active) << label;
    EXPECT_EQ(completions, c.active ? 0 : 1) << label;
  }
}

TEST_F(TweenTest, ALongFrameCrossesLoopsInOneStep) {
  // Real time: a game-time frame this long would be capped by the maximum delta.
  TweenValue(10.0f, 1.0f)
      .SetEase(Ease::Linear)
      .SetLoops(3, LoopType::Yoyo)
      .SetUpdate(UpdateClock::Real);
  Frames(1, 1.5f);
  EXPECT_FLOAT_EQ(value_, 5.0f);  // half way back in the second loop
  // Runs to 6.5 s, well past the three loops, and still lands on the end of the third. Each frame
  // writes once, however many loops it crosses.
  Frames(1, 5.0f);
  EXPECT_FLOAT_EQ(value_, 10.0f);
  EXPECT_EQ(writes_, 2);
}

TEST_F(TweenTest, GameClockFollowsTimeScaleAndRealClockIgnoresIt) {
  struct Case {
    UpdateClock clock;
    float timeScale;
    float expected;  // after 4 frames of 0.25 s real time
  };
  // The tween moves 4 per second and the frames add up to one real second, so half speed on the
  // game clock gives 2.
  const Case kCases[] = {
      {UpdateClock::Game, 1.0f, 4.0f}, {UpdateClock::Game, 0.5f, 2.0f},
      {UpdateClock::Game, 0.0f, 0.0f}, {UpdateClock::Real, 0.0f, 4.0f},
      {UpdateClock::Real, 0.5f, 4.0f},
  };
  for (const Case& c : kCases) {
    engine::Time::SetTimeScale(c.timeScale);
    value_ = 0.0f;
    const Tweener t = TweenValue(8.0f, 2.0f).SetEase(Ease::Linear).SetUpdate(c.clock);
    Step(4);
    EXPECT_FLOAT_EQ(value_, c.expected)
        << "clock " << static_cast<int>(c.clock) << " scale " << c.timeScale;
    // Only half of the two seconds at most has passed, so the tween is still running here.
    t.Kill();
  }
}

TEST_F(TweenTest, CurveEaseSpansTheCurveTimes) {
  // Keys from time 0 to 2: the tween's progress is mapped onto them.
  const engine::AnimationCurve curve(
      {{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 2.0f, 0.0f, 0.0f}, {2.0f, 1.0f, 0.0f, 0.0f}});
  // Progress 0.5 becomes curve time 1, not 0.5, and results above 1 are not clamped. At 0.75 the
  // curve is midway between 2 and 1, so 1.5 * 10 = 15.
  TweenValue(10.0f, 1.0f).SetEase(curve);
  Step(2);
  EXPECT_FLOAT_EQ(value_, 20.0f);  // curve(1) = 2: twice the distance
  Step();
  EXPECT_FLOAT_EQ(value_, 15.0f);  // curve(1.5), half way down the flat-tangent segment
  Step();
  EXPECT_FLOAT_EQ(value_, 10.0f);
}

TEST_F(TweenTest, VectorsAndColoursInterpolateEachComponent) {
  glm::vec2 a{0.0f};
  glm::vec3 b{1.0f, 2.0f, 3.0f};
  glm::vec4 colour{1.0f, 1.0f, 1.0f, 0.0f};
  engine::Tween::To(
      nullptr, "a", [&] { return a; }, [&](glm::vec2 v) { a = v; }, glm::vec2(4.0f, -8.0f), 1.0f)
      .SetEase(Ease::Linear);
  engine::Tween::To(
      nullptr, "b", [&] { return b; }, [&](const glm::vec3& v) { b = v; }, glm::vec3(3.0f), 1.0f)
      .SetEase(Ease::Linear);
  engine::Tween::To(
      nullptr, "colour", [&] { return colour; }, [&](const glm::vec4& v) { colour = v; },
      glm::vec4(0.0f, 0.5f, 1.0f, 1.0f), 1.0f)
      .SetEase(Ease::Linear);
  Step(2);
  // Exact comparison works because these halves have exact float values. Components whose start
  // and end agree, such as the z of b, stay as they are.
  EXPECT_EQ(a, glm::vec2(2.0f, -4.0f));
  EXPECT_EQ(b, glm::vec3(2.0f, 2.5f, 3.0f));
  EXPECT_EQ(colour, glm::vec4(0.5f, 0.75f, 1.0f, 0.5f));
}

TEST_F(TweenTest, BadTimesFallBackToSafeValues) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  int completions = 0;
  // A NaN duration counts as zero and a negative delay as none, so a single frame is enough.
  TweenValue(3.0f, nan).SetDelay(-1.0f).OnComplete([&] { ++completions; });
  Step();
  EXPECT_FLOAT_EQ(value_, 3.0f);  // no length: ends on its first step
  EXPECT_EQ(completions, 1);

  value_ = 0.0f;
  // Endless loops of no length could never use up a frame's time, so the tween ends at its end
  // value despite the -1. The NaN delay does not hold it back either.
  const Tweener endless = TweenValue(5.0f, 0.0f).SetLoops(-1).SetDelay(nan);
  Step();
  EXPECT_FLOAT_EQ(value_, 5.0f);
  EXPECT_FALSE(endless.IsActive());
}

}  // namespace
