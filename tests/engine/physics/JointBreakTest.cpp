/*
 * Loads fixed and hinge joints until their force or torque limits give way, and checks the
 * callback, the handle and the motion of the freed body. Loads come from weight on a cantilever,
 * from an impulse, or from a hinge's own drive against its limits. A log on the jointed object
 * outlives the joint and counts the breaks, while a Ref shows whether the joint still exists.
 * Limits are given at creation or changed between steps.
 */
#include <limits>
#include <ostream>
#include <vector>

#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "tests/engine/physics/PhysicsTest.h"

using namespace engine;
using physics_test::PhysicsTest;

namespace {

// Holds one entry per break callback, so its size is the number of breaks and each value is the
// load reported.
class BreakLog : public Component {
 public:
  std::vector<float> forces;
  void OnJointBreak(float force) override { forces.push_back(force); }
};

// Pushes its body with a torque every fixed step.
class Twister : public Component {
 public:
  float torque = 0.0f;
  // Torque added this way lasts for a single step, so it is applied again each time. The object
  // must have a Rigidbody, since the pointer is used directly.
  void FixedUpdate() override { gameObject().GetComponent<Rigidbody>()->AddTorque(torque); }
};

constexpr float kGravity = 30.0f;
constexpr float kMass = 2.0f;
constexpr float kWeight = kMass * kGravity;  // the steady pull on a hanging joint

enum class Limit { Force, Torque };

struct BreakCase {
  Limit limit;
  // Below 1 the steady load exceeds the limit and the joint breaks; above 1 it holds.
  float factor;  // limit / steady load
  bool breaks;
  friend std::ostream& operator<<(std::ostream& os, const BreakCase& c) {
    return os << (c.limit == Limit::Force ? "force" : "torque") << " limit x" << c.factor;
  }
};

class JointBreakTest : public PhysicsTest, public ::testing::WithParamInterface<BreakCase> {};

TEST_P(JointBreakTest, JointHoldsBelowItsLimitAndBreaksOnceAbove) {
  const BreakCase c = GetParam();
  Physics::SetGravity({0.0f, -kGravity, 0.0f});
  // A cantilever: the body hangs 2 units to the side of the weld, which carries its weight
  // and a torque of weight * 2.
  GameObject& body = Box("body", {2.0f, 0.0f}, {1.0f, 1.0f}, kMass);
  // The weight of 60 acts 2 units from the weld, so the torque is 120. Factor 1.5 gives limits of
  // 90 or 180, and 0.7 gives 42 or 84.
  const float load = c.limit == Limit::Force ? kWeight : kWeight * 2.0f;
  JointDef def{.anchor = {-2.0f, 0.0f, 0.0f}};
  (c.limit == Limit::Force ? def.breakForce : def.breakTorque) = load * c.factor;
  // A Ref instead of a plain reference, because the joint may be destroyed during the steps and
  // the test must be able to ask afterwards.
  Ref<FixedJoint> joint = &body.AddComponent<FixedJoint>(def);
  auto& log = body.AddComponent<BreakLog>();

  Steps(30);
  if (!c.breaks) {
    EXPECT_TRUE(log.forces.empty());
    ASSERT_TRUE(joint);
    // A body at rest needs a joint force equal to its weight, so the reading must be near 60 even
    // when the torque is what is limited.
    EXPECT_NEAR(glm::length(joint->currentForce()), kWeight, kWeight * 0.05f);
    EXPECT_NEAR(joint->currentTorque(), kWeight * 2.0f, kWeight * 0.1f);
    EXPECT_NEAR(Body(body).position().y, 0.0f, 0.05f) << "it still hangs in place";
    return;
  }
  ASSERT_EQ(log.forces.size(), 1u) << "one break, one callback";
  // The single argument carries whichever load broke the joint: about 60 for a force limit, about
  // 120 for a torque limit.
  EXPECT_NEAR(log.forces[0], load, load * 0.1f) << "the callback gets the breaking load";
  EXPECT_FALSE(joint) << "a broken joint reads none";
  EXPECT_EQ(body.GetComponent<FixedJoint>(), nullptr);
  // 30 steps are 0.6 s, in which free fall covers about 5.4 units, so passing -1 leaves room for
  // the steps before the break.
  EXPECT_LT(Body(body).position().y, -1.0f) << "the body falls free";
}

INSTANTIATE_TEST_SUITE_P(Limits, JointBreakTest,
                         ::testing::Values(BreakCase{Limit::Force, 1.5f, false},
                                           BreakCase{Limit::Force, 0.7f, true},
                                           BreakCase{Limit::Torque, 1.5f, false},
                                           BreakCase{Limit::Torque, 0.7f, true}));

TEST_F(PhysicsTest, HingeBreakSeparatesTwoBodiesAndHandlesReadNone) {
  Physics::SetGravity({0.0f, -kGravity, 0.0f});
  GameObject& top = Box("top", {0.0f, 0.0f}, {1.0f, 1.0f}, 1.0f);
  Body(top).SetKinematic(true);
  GameObject& bottom = Box("bottom", {0.0f, -1.5f}, {1.0f, 1.0f}, kMass);
  Ref<HingeJoint> hinge = &bottom.AddComponent<HingeJoint>(HingeJointDef{
      .joint = {
          .connectedBody = &Body(top), .anchor = {0.0f, 0.75f, 0.0f}, .breakForce = 1000.0f}});
  auto& log = bottom.AddComponent<BreakLog>();
  // The hinge first has to carry the steady weight of 60, far below its limit of 1000.
  Steps(10);
  ASSERT_TRUE(hinge);
  // An impulse of 100 taken up within one 0.02 s step is a force of about 5000, five times the
  // limit.
  Body(bottom).AddForce({0.0f, -100.0f, 0.0f}, ForceMode::Impulse);
  Steps(1);
  ASSERT_EQ(log.forces.size(), 1u);
  EXPECT_GT(log.forces[0], 1000.0f);
  // The callback is expected in the breaking step itself, but the handle is only required to read
  // none after one more step.
  Steps(1);
  EXPECT_FALSE(hinge);
  Steps(20);
  // Still one entry after 20 further steps: a broken hinge does not report again.
  EXPECT_EQ(log.forces.size(), 1u);
  EXPECT_LT(Body(bottom).position().y, -2.0f);
}

TEST_F(PhysicsTest, BreakLimitsChangedAfterJointsAreMadeCountFromTheNextStep) {
  Physics::SetGravity({0.0f, -kGravity, 0.0f});
  // Cantilevers as above that hold; their limits are lowered one at a time, between steps.
  auto cantilever = [&](float x, float breakForce) -> FixedJoint& {
    // With its anchor 2 units to the left, each body carries a force of 60 and a torque of 120.
    // The chosen x values keep the bodies apart when they fall.
    GameObject& body = Box("body", {x, 0.0f}, {1.0f, 1.0f}, kMass);
    body.AddComponent<BreakLog>();
    return body.AddComponent<FixedJoint>(
        JointDef{.anchor = {-2.0f, 0.0f, 0.0f}, .breakForce = breakForce});
  };
  const float none = std::numeric_limits<float>::infinity();
  Ref<FixedJoint> held = &cantilever(2.0f, kWeight * 1.5f);
  Ref<FixedJoint> free = &cantilever(10.0f, none);
  Ref<FixedJoint> gone = &cantilever(20.0f, kWeight * 1.5f);
  // The logs are fetched through the joints while these still exist; they belong to the bodies, so
  // the references stay valid after the joints break.
  const BreakLog& heldLog = *held->gameObject().GetComponent<BreakLog>();
  const BreakLog& freeLog = *free->gameObject().GetComponent<BreakLog>();
  Steps(5);
  // 84 is below the standing torque of 120, so the joint must break in the next step although it
  // was made without a force limit.
  free->SetBreakTorque(kWeight * 1.4f);
  Steps(1);
  EXPECT_EQ(freeLog.forces.size(), 1u) << "a torque limit on an unbreakable joint counts at once";
  Steps(1);
  EXPECT_TRUE(heldLog.forces.empty());
  // 42 is below the standing force of 60, while the earlier limit of 90 was above it.
  held->SetBreakForce(kWeight * 0.7f);
  Steps(1);
  EXPECT_EQ(heldLog.forces.size(), 1u) << "so does a lower force limit";
  Object::Destroy(gone.get());  // a breakable joint goes between steps
  Steps(5);
  EXPECT_FALSE(held);
  EXPECT_FALSE(free);
  EXPECT_FALSE(gone);
  // One break each and no more: destroying the third joint adds nothing to these two logs.
  EXPECT_EQ(heldLog.forces.size() + freeLog.forces.size(), 2u);
}

// The first three load the hinge through its own motor or spring; only the last uses a torque from
// outside.
enum class Drive { SpinUp, MotorIntoLimit, SpringIntoLimit, ExternalIntoLimit };

struct DriveCase {
  Drive drive;
  bool breaks;
  friend std::ostream& operator<<(std::ostream& os, const DriveCase& c) {
    constexpr const char* kNames[] = {"spin up", "motor into limit", "spring into limit",
                                      "external torque into limit"};
    return os << kNames[static_cast<int>(c.drive)];
  }
};

class HingeDriveBreakTest : public PhysicsTest, public ::testing::WithParamInterface<DriveCase> {};

// The break torque is 5, far below the motor's 500, so the hinge survives only if its own drive,
// and the limit's reaction to that drive, are left out of the load. A torque from outside pressed
// against the same limit does count.
TEST_P(HingeDriveBreakTest, OwnMotorOrSpringTorqueNeverBreaksTheHinge) {
  const DriveCase c = GetParam();
  Physics::SetGravity(glm::vec3(0.0f));
  GameObject& wheel = Ball("wheel", {0.0f, 0.0f}, 1.0f, 1.0f);
  // The motor's target of 2000 deg/s is about 35 rad/s; the raised cap keeps the body's own speed
  // limit out of the way.
  Body(wheel).SetMaxAngularVelocity(1000.0f);
  HingeJointDef def{.joint = {.breakTorque = 5.0f}};
  const bool limited = c.drive != Drive::SpinUp;
  def.useLimits = limited;
  def.limits = {-10.0f, 0.0f};  // made at its upper limit: pushing up meets it at once
  if (c.drive == Drive::SpinUp || c.drive == Drive::MotorIntoLimit) {
    def.useMotor = true;
    def.motor = {.targetVelocity = 2000.0f, .force = 500.0f};
  } else if (c.drive == Drive::SpringIntoLimit) {
    def.useSpring = true;
    // The target lies 90 degrees beyond the upper limit, so the spring keeps pressing against it.
    def.spring = {.spring = 5000.0f, .targetPosition = 90.0f};
  }
  Ref<HingeJoint> hinge = &wheel.AddComponent<HingeJoint>(def);
  // Ten times the break torque, applied to the body and not through the hinge.
  if (c.drive == Drive::ExternalIntoLimit) wheel.AddComponent<Twister>().torque = 50.0f;
  auto& log = wheel.AddComponent<BreakLog>();
  Steps(60);
  EXPECT_EQ(log.forces.empty(), !c.breaks);
  EXPECT_EQ(static_cast<bool>(hinge), !c.breaks);
  if (!c.breaks && limited) {
    EXPECT_NEAR(hinge->angle(), 0.0f, 1.0f) << "held at the limit";
  }
  if (c.drive == Drive::SpinUp) {
    // Shows that the motor really worked, so the missing break is not due to an idle wheel.
    EXPECT_GT(hinge->velocity(), 1000.0f) << "spun up hard";
  }
}

INSTANTIATE_TEST_SUITE_P(Drives, HingeDriveBreakTest,
                         ::testing::Values(DriveCase{Drive::SpinUp, false},
                                           DriveCase{Drive::MotorIntoLimit, false},
                                           DriveCase{Drive::SpringIntoLimit, false},
                                           DriveCase{Drive::ExternalIntoLimit, true}));

}  // namespace
