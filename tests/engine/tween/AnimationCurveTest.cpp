#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/core/AnimationCurve.h"

namespace {

using engine::AnimationCurve;
using engine::Keyframe;

struct Sample {
  float time;
  float value;
};

void ExpectSamples(const AnimationCurve& curve, const std::vector<Sample>& samples,
                   const char* what) {
  for (const Sample& s : samples)
    EXPECT_NEAR(curve.Evaluate(s.time), s.value, 1e-5f) << what << " at t=" << s.time;
}

TEST(AnimationCurve, LinearKeysFollowTheLineAndClampOutside) {
  // Three keys whose tangents are the slopes of the lines between them.
  const AnimationCurve curve(
      {{0.0f, 0.0f, 2.0f, 2.0f}, {1.0f, 2.0f, 2.0f, -1.0f}, {3.0f, 0.0f, -1.0f, -1.0f}});
  ExpectSamples(curve,
                {{-5.0f, 0.0f},
                 {0.0f, 0.0f},
                 {0.25f, 0.5f},
                 {0.5f, 1.0f},
                 {1.0f, 2.0f},
                 {2.0f, 1.0f},
                 {2.5f, 0.5f},
                 {3.0f, 0.0f},
                 {9.0f, 0.0f}},
                "linear keys");
  ExpectSamples(AnimationCurve::Linear(2.0f, 10.0f, 4.0f, 20.0f),
                {{0.0f, 10.0f}, {2.0f, 10.0f}, {2.5f, 12.5f}, {3.0f, 15.0f}, {4.0f, 20.0f}},
                "Linear()");
}

TEST(AnimationCurve, FlatTangentsGiveTheSmoothstep) {
  // Hermite with zero tangents is 3s^2 - 2s^3 on each segment.
  ExpectSamples(AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f),
                {{0.0f, 0.0f}, {0.25f, 0.15625f}, {0.5f, 0.5f}, {0.75f, 0.84375f}, {1.0f, 1.0f}},
                "0..1");
  ExpectSamples(AnimationCurve::EaseInOut(1.0f, 4.0f, 3.0f, 2.0f),
                {{1.0f, 4.0f}, {1.5f, 3.6875f}, {2.0f, 3.0f}, {2.5f, 2.3125f}, {3.0f, 2.0f}},
                "falling, offset");
}

TEST(AnimationCurve, MixedTangentsUseTheHermiteForm) {
  // Leaves 0 with slope 4 into a flat key at 1: h10 term adds 4 * 0.125 at the midpoint.
  const AnimationCurve curve({{0.0f, 0.0f, 0.0f, 4.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
  ExpectSamples(curve, {{0.5f, 1.0f}, {0.25f, 0.15625f + 4.0f * 0.140625f}}, "mixed");
}

TEST(AnimationCurve, DegenerateAndBadKeysAreSafe) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
  EXPECT_EQ(AnimationCurve({{2.0f, 7.0f}}).Evaluate(-1.0f), 7.0f);
  EXPECT_EQ(AnimationCurve({{2.0f, 7.0f}}).Evaluate(5.0f), 7.0f);

  // Unsorted input is sorted; a non-finite key is dropped; a NaN time reads the first key.
  const AnimationCurve sorted({{1.0f, 1.0f, 1.0f, 1.0f}, {nan, 5.0f}, {0.0f, 0.0f, 1.0f, 1.0f}});
  ASSERT_EQ(sorted.length(), 2);
  EXPECT_NEAR(sorted.Evaluate(0.5f), 0.5f, 1e-6f);
  EXPECT_EQ(sorted.Evaluate(nan), 0.0f);

  // An infinite tangent holds the left key's value (a step), without NaN.
  const AnimationCurve stepped({{0.0f, 1.0f, 0.0f, inf}, {1.0f, 3.0f}});
  EXPECT_EQ(stepped.Evaluate(0.99f), 1.0f);
  EXPECT_EQ(stepped.Evaluate(1.0f), 3.0f);

  // Two keys at one time make a jump there, never a division by zero.
  const AnimationCurve jump({{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 5.0f}, {2.0f, 5.0f}});
  EXPECT_EQ(jump.Evaluate(0.999f), 0.0f);
  EXPECT_EQ(jump.Evaluate(1.0f), 5.0f);
  EXPECT_EQ(jump.Evaluate(1.5f), 5.0f);
}

TEST(AnimationCurve, AddAndRemoveKeysKeepTimeOrder) {
  AnimationCurve curve;
  EXPECT_EQ(curve.AddKey({1.0f, 10.0f}), 0);
  EXPECT_EQ(curve.AddKey({0.0f, 0.0f}), 0);
  EXPECT_EQ(curve.AddKey({0.5f, 5.0f}), 1);
  EXPECT_EQ(curve.AddKey({0.5f, 9.0f}), -1);  // a key already sits there
  EXPECT_EQ(curve.AddKey({std::numeric_limits<float>::infinity(), 1.0f}), -1);
  ASSERT_EQ(curve.length(), 3);
  EXPECT_EQ(curve.keys()[1].value, 5.0f);

  curve.RemoveKey(7);  // out of range: ignored
  curve.RemoveKey(-1);
  curve.RemoveKey(1);
  ASSERT_EQ(curve.length(), 2);
  EXPECT_EQ(curve.keys()[1].time, 1.0f);
}

}  // namespace
