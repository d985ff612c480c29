#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/SmoothDamp.h"
#include "gameplay/camera/CameraFraming.h"

namespace {

using camera_framing::FollowSize;
using camera_framing::FramePropSlots;

TEST(CameraFraming, TheFollowViewZoomsOutWithDistanceUpToItsLimit) {
  struct Case {
    float origin, distance, size;
  };
  // Defaults: zoom scale 0.25, 0.1 per unit, at most 80.
  for (const Case& c : {Case{40.0f, 0.0f, 10.0f},     // a quarter under the camera
                        Case{40.0f, 30.0f, 40.0f},    // four times that 30 units away
                        Case{40.0f, 10.0f, 20.0f},    //
                        Case{100.0f, 30.0f, 80.0f},   // 100 would be above the limit
                        Case{40.0f, 1e9f, 80.0f}}) {  //
    EXPECT_FLOAT_EQ(FollowSize(c.origin, 0.25f, 0.1f, c.distance, 80.0f), c.size)
        << "origin " << c.origin << ", distance " << c.distance;
  }
  EXPECT_FLOAT_EQ(FollowSize(-40.0f, 0.25f, 0.1f, 0.0f, 80.0f), 0.0f);
}

TEST(CameraFraming, PropSlotsAreFramedByTheirWidenedBox) {
  struct Case {
    std::vector<glm::vec3> slots;
    glm::vec3 position;
    float size, positionLimit, sizeLimit;
  };
  const std::vector<Case> cases = {
      // One slot: 5 nearer the viewer, size 70.
      {{{4.0f, 2.0f, 0.0f}}, {4.0f, 2.0f, -5.0f}, 70.0f, 600.0f, 300.0f},
      // 10 apart at one height: box 16 × 6, 16 × 0.75 × 1.2 = 14.4 < 25, so 15.
      {{{0.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 0.0f}}, {5.0f, 0.0f, -10.0f}, 15.0f, 700.0f, 400.0f},
      // Wide: box 46 × 6, 46 × 0.75 × 1.2 = 41.4.
      {{{-20.0f, 5.0f, 1.0f}, {20.0f, 5.0f, 3.0f}}, {0.0f, 5.0f, -10.0f}, 41.4f, 700.0f, 400.0f},
      // Tall: box 6 × 36, 36 × 1.2 × 1.2 = 51.84.
      {{{0.0f, 0.0f, 0.0f}, {0.0f, 30.0f, 0.0f}, {0.0f, 10.0f, 0.0f}},
       {0.0f, 15.0f, -10.0f},
       51.84f,
       700.0f,
       400.0f},
  };
  for (const Case& c : cases) {
    const auto frame = FramePropSlots(c.slots);
    ASSERT_TRUE(frame);
    EXPECT_FLOAT_EQ(frame->position.x, c.position.x);
    EXPECT_FLOAT_EQ(frame->position.y, c.position.y);
    EXPECT_FLOAT_EQ(frame->position.z, c.position.z);
    EXPECT_NEAR(frame->size, c.size, 1e-4f);
    EXPECT_EQ(frame->positionSpeedLimit, c.positionLimit);
    EXPECT_EQ(frame->sizeSpeedLimit, c.sizeLimit);
  }
  EXPECT_FALSE(FramePropSlots({}));
}

TEST(SmoothDamp, ArrivesWithoutOvershootAndHonoursTheSpeedLimit) {
  float velocity = 0.0f;
  float x = 0.0f;
  float previous = x;
  for (int i = 0; i < 200; ++i) {
    x = engine::SmoothDamp(x, 10.0f, velocity, 0.1f, engine::kNoSpeedLimit, 0.02f);
    ASSERT_LE(x, 10.0f);
    ASSERT_GE(x, previous);
    previous = x;
  }
  EXPECT_NEAR(x, 10.0f, 1e-3f);

  // Limited to 5 per second with smoothing time 1: at most 5 units in one second.
  glm::vec3 v(0.0f);
  glm::vec3 p(0.0f);
  for (int i = 0; i < 50; ++i)
    p = engine::SmoothDamp(p, {300.0f, 400.0f, 0.0f}, v, 1.0f, 5.0f, 0.02f);
  EXPECT_LE(glm::length(p), 5.0f + 1e-3f);
  EXPECT_GT(glm::length(p), 0.5f);
  // Direction kept: the limit caps the length, not each axis.
  EXPECT_NEAR(p.x / p.y, 0.75f, 1e-3f);
}

TEST(SmoothDamp, NoTimeMeansNoMove) {
  float velocity = 3.0f;
  EXPECT_EQ(engine::SmoothDamp(1.0f, 9.0f, velocity, 0.1f, 10.0f, 0.0f), 1.0f);
  EXPECT_EQ(velocity, 3.0f);
  // A smoothing time of 0 (a paused prop view) still gives a finite result.
  float v2 = 0.0f;
  const float x = engine::SmoothDamp(0.0f, 9.0f, v2, 0.0f, 600.0f, 0.02f);
  EXPECT_TRUE(std::isfinite(x));
  EXPECT_LE(x, 9.0f);
}

}  // namespace
