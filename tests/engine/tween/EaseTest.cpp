/*
 * Checks EvaluateEase against fixed numbers, within 1e-6. One test walks a table of curves at five
 * evenly spaced points and leaves the overshoot argument out; the other passes its own overshoot
 * to the back curves. Both stream the failing row into the message.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/tween/Ease.h"

namespace {

using engine::Ease;
using engine::EvaluateEase;

// The entries of at pair up by index with kPoints in the test below, so both must keep the same
// order and length.
struct EaseCase {
  Ease ease;
  const char* name;
  std::array<float, 5> at;  // values at t = 0, 0.25, 0.5, 0.75, 1
};

// Values worked out from Penner's published equations (back overshoot 1.70158).
constexpr EaseCase kEaseCases[] = {
    {Ease::Linear, "Linear", {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}},
    {Ease::InQuad, "InQuad", {0.0f, 0.0625f, 0.25f, 0.5625f, 1.0f}},
    {Ease::OutQuad, "OutQuad", {0.0f, 0.4375f, 0.75f, 0.9375f, 1.0f}},
    {Ease::InOutQuad, "InOutQuad", {0.0f, 0.125f, 0.5f, 0.875f, 1.0f}},
    {Ease::InCubic, "InCubic", {0.0f, 0.015625f, 0.125f, 0.421875f, 1.0f}},
    {Ease::OutCubic, "OutCubic", {0.0f, 0.578125f, 0.875f, 0.984375f, 1.0f}},
    {Ease::InOutCubic, "InOutCubic", {0.0f, 0.0625f, 0.5f, 0.9375f, 1.0f}},
    {Ease::InQuint, "InQuint", {0.0f, 0.0009766f, 0.03125f, 0.2373047f, 1.0f}},
    {Ease::OutQuint, "OutQuint", {0.0f, 0.7626953f, 0.96875f, 0.9990234f, 1.0f}},
    {Ease::InOutQuint, "InOutQuint", {0.0f, 0.015625f, 0.5f, 0.984375f, 1.0f}},
    {Ease::InSine, "InSine", {0.0f, 0.0761205f, 0.2928932f, 0.6173166f, 1.0f}},
    {Ease::OutSine, "OutSine", {0.0f, 0.3826834f, 0.7071068f, 0.9238795f, 1.0f}},
    {Ease::InOutSine, "InOutSine", {0.0f, 0.1464466f, 0.5f, 0.8535534f, 1.0f}},
    {Ease::InBack, "InBack", {0.0f, -0.0641366f, -0.0876975f, 0.1825903f, 1.0f}},
    {Ease::OutBack, "OutBack", {0.0f, 0.8174097f, 1.0876975f, 1.0641366f, 1.0f}},
    {Ease::InOutBack, "InOutBack", {0.0f, -0.0996818f, 0.5f, 1.0996818f, 1.0f}},
};

// The back rows rely on a default overshoot of 1.70158: InBack at 0.5 is 0.25 * (2.70158 * 0.5 -
// 1.70158) = -0.0876975. InOutBack multiplies the overshoot by 1.525 first.
TEST(Ease, StandardCurvesAtQuarterPoints) {
  constexpr std::array<float, 5> kPoints = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
  for (const EaseCase& c : kEaseCases) {
    for (std::size_t i = 0; i < kPoints.size(); ++i)
      EXPECT_NEAR(EvaluateEase(c.ease, kPoints[i]), c.at[i], 1e-6f)
          << c.name << " at t=" << kPoints[i];
  }
}

TEST(Ease, OvershootShapesTheBackCurves) {
  struct Case {
    Ease ease;
    float overshoot;
    float t;
    float expected;
  };
  // With s = 3, OutBack at 0.5 gives 1 + 0.25 * (4 * -0.5 + 3) = 1.25, and InBack at 0.25 gives
  // 0.0625 * (4 * 0.25 - 3) = -0.125.
  constexpr Case kCases[] = {
      {Ease::InBack, 0.0f, 0.5f, 0.125f},  // no overshoot: the cubic
      {Ease::OutBack, 0.0f, 0.25f, 0.578125f},
      {Ease::OutBack, 3.0f, 0.5f, 1.25f},  // a stronger bounce past the end
      {Ease::InBack, 3.0f, 0.25f, -0.125f},
      {Ease::InOutBack, 3.0f, 1.0f, 1.0f},  // the ends stay put
  };
  // EvaluateEase takes t before the overshoot, the reverse of the field order in Case.
  for (const Case& c : kCases)
    EXPECT_NEAR(EvaluateEase(c.ease, c.t, c.overshoot), c.expected, 1e-6f)
        << static_cast<int>(c.ease) << " s=" << c.overshoot << " t=" << c.t;
}

}  // namespace
