/*
 * Exercises a hinge's limits, motor, spring and free spin on a single bar tied to the world, then
 * a hinge between two bodies. Most tests build the bar through one helper, run some steps and read
 * the hinge's angle and velocity in degrees. Several repeat the check on the body itself, whose
 * turn is the hinge's reading times the sign of the axis z. Gravity is on only where it supplies
 * the load, in the limit and two-body tests.
 */
#include <cmath>
#include <ostream>

#include "engine/physics/HingeJoint.h"
#include "tests/engine/physics/PhysicsTest.h"

using namespace engine;
using physics_test::PhysicsTest;

namespace {

// Turning about +z is counter-clockwise; about -z the same turn reads with the opposite sign.
constexpr glm::vec3 kForward{0.0f, 0.0f, 1.0f};
constexpr glm::vec3 kBackward{0.0f, 0.0f, -1.0f};

class HingeTest : public PhysicsTest {
 protected:
  // A 2 x 0.4 bar of mass 1 centred at the origin, hinged to the world at `anchor` (local).
  HingeJoint& Bar(const HingeJointDef& def, float angularDrag = 0.0f) {
    GameObject& bar = Box("bar", {0.0f, 0.0f}, {2.0f, 0.4f}, 1.0f);
    // Zero drag by default, so a spin that nothing brakes keeps its speed and the velocity checks
    // can be tight.
    Body(bar).SetAngularDrag(angularDrag);
    return bar.AddComponent<HingeJoint>(def);
  }
};

struct LimitCase {
  glm::vec3 axis;
  JointLimits limits;
  float restingAngle;  // where gravity leaves the bar, as the hinge reads it
  friend std::ostream& operator<<(std::ostream& os, const LimitCase& c) {
    return os << "axis z " << c.axis.z << " limits " << c.limits.min << ".." << c.limits.max;
  }
};

class HingeLimitTest : public HingeTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(HingeLimitTest, LimitsHoldAgainstGravity) {
  const LimitCase c = GetParam();
  Physics::SetGravity({0.0f, -30.0f, 0.0f});
  // Hinged at the bar's left end: gravity turns it clockwise.
  HingeJoint& hinge = Bar({.joint = {.anchor = {-1.0f, 0.0f, 0.0f}},
                           .axis = c.axis,
                           .useLimits = true,
                           .limits = c.limits});
  // Both start at 0, the angle the hinge is made at, and widen after each step, so a brief swing
  // through a limit fails even if the bar settles correctly later.
  float lowest = 0.0f, highest = 0.0f;
  for (int i = 0; i < 150; ++i) {
    Steps(1);
    lowest = std::min(lowest, hinge.angle());
    highest = std::max(highest, hinge.angle());
  }
  EXPECT_NEAR(hinge.angle(), c.restingAngle, 1.0f);
  EXPECT_GE(lowest, c.limits.min - 2.0f);
  EXPECT_LE(highest, c.limits.max + 2.0f);
  // The bar's own turn agrees with the hinge reading through the axis sign.
  EXPECT_NEAR(Body(hinge.gameObject()).rotation(), c.axis.z * c.restingAngle, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Axes, HingeLimitTest,
                         ::testing::Values(LimitCase{kForward, {-30.0f, 30.0f}, -30.0f},
                                           LimitCase{kBackward, {-30.0f, 30.0f}, 30.0f},
                                           LimitCase{kForward, {-10.0f, 45.0f}, -10.0f},
                                           LimitCase{kBackward, {-10.0f, 45.0f}, 45.0f}));

struct MotorCase {
  glm::vec3 axis;
  float targetVelocity;  // degrees per second, along the axis
  friend std::ostream& operator<<(std::ostream& os, const MotorCase& c) {
    return os << "axis z " << c.axis.z << " target " << c.targetVelocity;
  }
};

class HingeMotorTest : public HingeTest, public ::testing::WithParamInterface<MotorCase> {};

TEST_P(HingeMotorTest, MotorReachesItsTargetVelocity) {
  const MotorCase c = GetParam();
  Physics::SetGravity(glm::vec3(0.0f));
  HingeJoint& hinge = Bar({.axis = c.axis,
                           .useMotor = true,
                           .motor = {.targetVelocity = c.targetVelocity, .force = 50.0f}});
  Steps(50);
  EXPECT_NEAR(hinge.velocity(), c.targetVelocity, 0.5f);
  // The hinge reports degrees per second and the body radians: 90 about -z is -1.571 rad/s on the
  // body.
  EXPECT_NEAR(Body(hinge.gameObject()).angularVelocity(), c.axis.z * glm::radians(c.targetVelocity),
              0.01f);
}

INSTANTIATE_TEST_SUITE_P(Targets, HingeMotorTest,
                         ::testing::Values(MotorCase{kForward, 90.0f}, MotorCase{kForward, -360.0f},
                                           MotorCase{kBackward, 90.0f}));

struct FreeSpinCase {
  bool freeSpin;
  float spinAfter;  // degrees per second after a second of a 90 deg/s motor
};

class HingeFreeSpinTest : public HingeTest, public ::testing::WithParamInterface<FreeSpinCase> {};

TEST_P(HingeFreeSpinTest, FreeSpinNeverBrakesAFasterHinge) {
  const FreeSpinCase c = GetParam();
  Physics::SetGravity(glm::vec3(0.0f));
  HingeJoint& hinge =
      Bar({.useMotor = true,
           .motor = {.targetVelocity = 90.0f, .force = 50.0f, .freeSpin = c.freeSpin}});
  // Starts at 720 deg/s, well over the motor's 90. With free spin the motor must leave that speed
  // alone for the whole second; without it, the motor brakes the bar down to 90.
  Body(hinge.gameObject()).SetAngularVelocity(glm::radians(720.0f));
  Steps(50);
  EXPECT_NEAR(hinge.velocity(), c.spinAfter, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Modes, HingeFreeSpinTest,
                         ::testing::Values(FreeSpinCase{true, 720.0f}, FreeSpinCase{false, 90.0f}));

// With a negative target, faster means further in the negative direction, so a hinge at rest
// counts as slower than -120 and must still be driven.
TEST_F(HingeTest, FreeSpinMotorStillSpinsUpASlowerHinge) {
  Physics::SetGravity(glm::vec3(0.0f));
  HingeJoint& hinge = Bar(
      {.useMotor = true, .motor = {.targetVelocity = -120.0f, .force = 50.0f, .freeSpin = true}});
  Steps(50);
  EXPECT_NEAR(hinge.velocity(), -120.0f, 0.5f);
}

struct SpringCase {
  glm::vec3 axis;
  JointSpring spring;
  friend std::ostream& operator<<(std::ostream& os, const SpringCase& c) {
    return os << "axis z " << c.axis.z << " spring " << c.spring.spring << " damper "
              << c.spring.damper << " target " << c.spring.targetPosition;
  }
};

class HingeSpringTest : public HingeTest, public ::testing::WithParamInterface<SpringCase> {};

// Two of the springs have a damper of 0 and another is very stiff, yet all must come to rest
// within 200 steps, or 4 s.
TEST_P(HingeSpringTest, SpringReturnsToItsTargetAndSettles) {
  const SpringCase c = GetParam();
  Physics::SetGravity(glm::vec3(0.0f));
  HingeJoint& hinge = Bar({.axis = c.axis, .useSpring = true, .spring = c.spring});
  const float target = c.spring.targetPosition;
  float overshoot = 0.0f;
  for (int i = 0; i < 200; ++i) {
    Steps(1);
    // Stops at the first step whose angle is infinite or not a number, before that value reaches
    // the later comparisons.
    ASSERT_TRUE(std::isfinite(hinge.angle()));
    // The sign makes a positive value mean past the target on either side: with target -45, an
    // angle of -50 gives (-5) * -1 = 5.
    overshoot = std::max(overshoot, (hinge.angle() - target) * (target > 0.0f ? 1.0f : -1.0f));
  }
  EXPECT_NEAR(hinge.angle(), target, 0.5f);
  EXPECT_NEAR(hinge.velocity(), 0.0f, 2.0f);
  // A spring that lost no energy would swing from 0 to twice the target, an overshoot equal to the
  // target itself, so staying below that shows that the swing is damped.
  EXPECT_LT(overshoot, std::abs(target)) << "it never swings past the target by the full offset";
  EXPECT_NEAR(Body(hinge.gameObject()).rotation(), c.axis.z * target, 0.5f);

  // Knocked away from the target, it comes back.
  Body(hinge.gameObject()).SetAngularVelocity(10.0f);
  Steps(200);
  EXPECT_NEAR(hinge.angle(), target, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(
    Springs, HingeSpringTest,
    ::testing::Values(
        SpringCase{kForward, {.spring = 100.0f, .damper = 0.0f, .targetPosition = 60.0f}},
        SpringCase{kForward, {.spring = 100.0f, .damper = 5.0f, .targetPosition = -45.0f}},
        SpringCase{kBackward, {.spring = 100.0f, .damper = 0.0f, .targetPosition = 60.0f}},
        SpringCase{kForward, {.spring = 1e6f, .damper = 0.0f, .targetPosition = 90.0f}}));

TEST_F(HingeTest, SpringAndFreeSpinSwitchedAfterTheHingeIsMadeActFromTheNextStep) {
  Physics::SetGravity(glm::vec3(0.0f));
  HingeJoint& hinge = Bar({});
  // Steps first with no spring or motor, so the later setters act on a hinge that has already been
  // simulated.
  Steps(2);
  hinge.SetSpring({.spring = 100.0f, .damper = 5.0f, .targetPosition = 40.0f});
  hinge.SetUseSpring(true);
  Steps(150);
  EXPECT_NEAR(hinge.angle(), 40.0f, 0.5f) << "the spring switched on pulls";
  hinge.SetUseSpring(false);
  // Set after the spring is off, so ten steps at 90 deg/s carry the bar about 18 degrees away from
  // 40 with nothing pulling it back.
  Body(hinge.gameObject()).SetAngularVelocity(glm::radians(90.0f));
  Steps(10);
  EXPECT_NEAR(hinge.velocity(), 90.0f, 0.5f) << "switched off, it lets the bar turn";

  hinge.SetMotor({.targetVelocity = 30.0f, .force = 50.0f, .freeSpin = true});
  hinge.SetUseMotor(true);
  Steps(10);
  EXPECT_NEAR(hinge.velocity(), 90.0f, 0.5f) << "a free-spinning motor does not brake it";
  // The motor stays switched on; only free spin changes, so the drop from 90 to 30 comes from that
  // flag.
  hinge.SetMotor({.targetVelocity = 30.0f, .force = 50.0f, .freeSpin = false});
  Steps(50);
  EXPECT_NEAR(hinge.velocity(), 30.0f, 0.5f) << "a plain motor does";
}

TEST_F(HingeTest, HingeBetweenTwoBodiesKeepsTheAnchorTogether) {
  Physics::SetGravity({0.0f, -30.0f, 0.0f});
  GameObject& upper = Box("upper", {0.0f, 0.0f}, {0.4f, 2.0f}, 1.0f);
  // A kinematic upper bar does not move under the load, so the pivot has a fixed expected place:
  // its bottom end at y = -1, which is also the lower bar's anchor at -2 + 1.
  Body(upper).SetKinematic(true);
  GameObject& lower = Box("lower", {0.0f, -2.0f}, {0.4f, 2.0f}, 1.0f);
  HingeJoint& hinge = lower.AddComponent<HingeJoint>(
      HingeJointDef{.joint = {.connectedBody = &Body(upper), .anchor = {0.0f, 1.0f, 0.0f}}});
  Body(lower).SetVelocity({20.0f, 0.0f, 0.0f});
  Steps(60);
  // The lower bar swings about the upper bar's bottom end.
  const glm::vec3 pivot = lower.transform().TransformPoint({0.0f, 1.0f, 0.0f});
  EXPECT_NEAR(pivot.x, 0.0f, 0.05f);
  EXPECT_NEAR(pivot.y, -1.0f, 0.05f);
  // A nonzero angle shows that the bar really swung, so the pivot checks were made on a moving
  // hinge.
  EXPECT_NE(hinge.angle(), 0.0f);
}

}  // namespace
