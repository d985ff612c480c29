/*
 * Checks falling and fast-moving balls against closed formulas and against static obstacles. The
 * fall test drops a ball, lets logs on both the ball and the ground record the hit, then compares
 * time, speed and the two mirrored views of the collision. The wall test fires a ball that covers
 * many wall thicknesses in one step and follows its furthest position.
 */
#include <cmath>
#include <ostream>

#include "tests/engine/physics/PhysicsTest.h"

using namespace engine;
using physics_test::ContactLog;
using physics_test::PhysicsTest;

namespace {

// Notes the game time of the first collision enter.
class ImpactClock : public ContactLog {
 public:
  // Negative means no impact yet; later enters leave the first time in place.
  float impactTime = -1.0f;
  void OnCollisionEnter(const Collision& c) override {
    // The base call keeps the enter count and the stored collisions that the test reads.
    ContactLog::OnCollisionEnter(c);
    if (impactTime < 0.0f) impactTime = Time::fixedTime();
  }
};

struct FallCase {
  float height;   // gap between the ball and the ground (units)
  float gravity;  // units / s^2
  friend std::ostream& operator<<(std::ostream& os, const FallCase& c) {
    return os << "height " << c.height << " gravity " << c.gravity;
  }
};

class FreeFallTest : public PhysicsTest, public ::testing::WithParamInterface<FallCase> {};

TEST_P(FreeFallTest, FallTimeAndImpactSpeedMatchFreeFall) {
  const FallCase c = GetParam();
  Physics::SetGravity({0.0f, -c.gravity, 0.0f});
  GameObject& ground = Box("ground", {0.0f, -0.5f}, {40.0f, 1.0f});
  // The centre starts one radius above the gap, so the ball's lowest point is exactly `height`
  // over the ground's top at y = 0.
  GameObject& ball = Ball("ball", {0.0f, c.height + 0.5f}, 0.5f, 2.0f);
  auto& ballLog = ball.AddComponent<ImpactClock>();
  auto& groundLog = ground.AddComponent<ContactLog>();

  // Runs the whole fall plus 20 steps to settle. For height 10 and gravity 9.81 the fall takes
  // 1.428 s, so 71 + 20 = 91 steps.
  Steps(static_cast<int>(std::sqrt(2.0f * c.height / c.gravity) / kStep) + 20);

  const float expectedTime = std::sqrt(2.0f * c.height / c.gravity);
  const float expectedSpeed = std::sqrt(2.0f * c.gravity * c.height);
  ASSERT_EQ(ballLog.enters, 1);
  ASSERT_EQ(groundLog.enters, 1);
  EXPECT_NEAR(ballLog.impactTime, expectedTime, 1.5f * kStep);

  // Seen from the ball the ground comes up at it; seen from the ground, the other way.
  const Collision& onBall = ballLog.collisionEnters[0];
  const Collision& onGround = groundLog.collisionEnters[0];
  // One step changes the speed by gravity * kStep, so the tolerance is one and a half steps of
  // fall: about 0.29 at 9.81 and 6 at 200.
  const float tolerance = 1.5f * c.gravity * kStep;
  // The relative velocity is the other object's minus the receiver's: 0 - (-14) = +14 on the ball
  // for the first case.
  EXPECT_NEAR(onBall.relativeVelocity.y, expectedSpeed, tolerance);
  EXPECT_NEAR(onGround.relativeVelocity.y, -expectedSpeed, tolerance);
  EXPECT_NEAR(onBall.relativeVelocity.x, 0.0f, 1e-3f);
  EXPECT_EQ(onBall.gameObject.get(), &ground);
  EXPECT_EQ(onGround.gameObject.get(), &ball);
  EXPECT_EQ(onBall.rigidbody.get(), nullptr) << "the ground is static";
  EXPECT_EQ(onGround.rigidbody.get(), &Body(ball));

  // Contact normals point toward the receiver; the point lies on the ground's top.
  ASSERT_GE(onBall.contactCount(), 1);
  ASSERT_GE(onGround.contactCount(), 1);
  EXPECT_NEAR(onBall.GetContact(0).normal.y, 1.0f, 1e-3f);
  EXPECT_NEAR(onGround.GetContact(0).normal.y, -1.0f, 1e-3f);
  EXPECT_NEAR(onBall.GetContact(0).point.y, 0.0f, 0.1f);
  EXPECT_GT(onBall.impulse.y, 0.0f) << "the ground pushes the ball up";
  EXPECT_LT(onGround.impulse.y, 0.0f);

  // It comes to rest on the ground's surface.
  EXPECT_NEAR(Body(ball).position().y, 0.5f, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Heights, FreeFallTest,
                         ::testing::Values(FallCase{10.0f, 9.81f}, FallCase{40.0f, 30.0f},
                                           FallCase{200.0f, 200.0f}));

struct WallCase {
  float speed;      // units per second toward the wall
  float thickness;  // of the static wall (units)
  float radius;     // of the moving ball (units)
  friend std::ostream& operator<<(std::ostream& os, const WallCase& c) {
    return os << c.speed << " units/s, wall " << c.thickness << ", radius " << c.radius;
  }
};

class ThinWallTest : public PhysicsTest, public ::testing::WithParamInterface<WallCase> {};

// At 300 units/s the ball moves 6 units a step, from 18 to 24 across a wall at 20, so testing for
// overlap only at the end of each step would miss it.
TEST_P(ThinWallTest, FastBodyDoesNotPassThroughThinStaticWall) {
  const WallCase c = GetParam();
  Physics::SetGravity(glm::vec3(0.0f));
  Box("wall", {20.0f, 0.0f}, {c.thickness, 10.0f});
  GameObject& ball = Ball("ball", {0.0f, 0.0f}, c.radius, 1.0f);
  Body(ball).SetVelocity({c.speed, 0.0f, 0.0f});
  float farthest = 0.0f;
  for (int i = 0; i < 30; ++i) {
    Steps(1);
    // Taken after each step, so a ball that got through and came back would still be caught.
    farthest = std::max(farthest, Body(ball).position().x);
  }
  // The centre must stop one radius before the near face: 20 - 0.05 - 0.25 = 19.7 in the first
  // case, with 0.05 of slack.
  EXPECT_LT(farthest, 20.0f - c.thickness * 0.5f - c.radius + 0.05f);
  EXPECT_LE(Body(ball).velocity().x, 0.01f) << "it stopped at the wall";
}

INSTANTIATE_TEST_SUITE_P(Speeds, ThinWallTest,
                         ::testing::Values(WallCase{300.0f, 0.1f, 0.25f},
                                           WallCase{300.0f, 0.4f, 0.5f},
                                           WallCase{750.0f, 0.1f, 0.2f}));

}  // namespace
