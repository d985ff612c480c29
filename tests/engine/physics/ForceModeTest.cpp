/*
 * Pushes a unit box with forces, torques and explosions and compares the velocity it gains with
 * values worked out by hand. Gravity is off and angular drag is zero, so nothing but the push
 * under test changes the motion. The mode and cap tests read the velocity after a step; the
 * point-force and explosion tests read it straight after the call, with no step between.
 */
#include <ostream>

#include "tests/engine/physics/PhysicsTest.h"

using namespace engine;
using physics_test::PhysicsTest;

namespace {

constexpr float kMass = 2.0f;
// A box's inertia is m(w² + h²)/12, so here 2 * 2 / 12 = 0.333.
constexpr float kInertia = kMass * (1.0f + 1.0f) / 12.0f;  // a unit box

struct ModeCase {
  ForceMode mode;
  float linearChange;   // velocity gained in one step from a push of 10 (units / s)
  float angularChange;  // angular velocity gained in one step from a torque of 10 (rad / s)
  friend std::ostream& operator<<(std::ostream& os, const ModeCase& c) {
    // Indexed by the enum's integer value, so the names must keep the order in which ForceMode
    // declares its modes.
    constexpr const char* kNames[] = {"Force", "Impulse", "Acceleration", "VelocityChange"};
    return os << kNames[static_cast<int>(c.mode)];
  }
};

class ForceTest : public PhysicsTest {
 protected:
  ForceTest() { Physics::SetGravity(glm::vec3(0.0f)); }
  Rigidbody& UnitBox() {
    Rigidbody& body = Body(Box("box", {0.0f, 0.0f}, {1.0f, 1.0f}, kMass));
    body.SetAngularDrag(0.0f);
    return body;
  }
};

class ForceModeTest : public ForceTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ForceModeTest, EachModeChangesVelocityByItsRule) {
  const ModeCase c = GetParam();
  Rigidbody& body = UnitBox();
  body.AddForce({10.0f, 0.0f, 0.0f}, c.mode);
  body.AddTorque(10.0f, c.mode);
  Steps(1);
  EXPECT_NEAR(body.velocity().x, c.linearChange, c.linearChange * 1e-3f);
  EXPECT_NEAR(body.velocity().y, 0.0f, 1e-5f);
  EXPECT_NEAR(body.angularVelocity(), c.angularChange, c.angularChange * 1e-3f);
  // A second step without a new push must leave the velocity alone; a force that was not cleared
  // would double the gain, from 0.1 to 0.2 in the Force case.
  Steps(1);
  EXPECT_NEAR(body.velocity().x, c.linearChange, c.linearChange * 1e-3f) << "applied once";
}

// Force divides by mass or inertia and scales by the 0.02 s step: 0.1 units/s and 0.6 rad/s.
// Impulse only divides (5 and 30), Acceleration only scales (0.2 and 0.2), and VelocityChange does
// neither.
INSTANTIATE_TEST_SUITE_P(
    Modes, ForceModeTest,
    ::testing::Values(ModeCase{ForceMode::Force, 10.0f / kMass * 0.02f, 10.0f / kInertia * 0.02f},
                      ModeCase{ForceMode::Impulse, 10.0f / kMass, 10.0f / kInertia},
                      ModeCase{ForceMode::Acceleration, 10.0f * 0.02f, 10.0f * 0.02f},
                      ModeCase{ForceMode::VelocityChange, 10.0f, 10.0f}));

TEST_F(ForceTest, ForcesAtAPointOrInLocalAxesAndOnKinematicBodies) {
  Rigidbody& body = UnitBox();
  body.SetRotation(90.0f);
  body.AddRelativeForce({4.0f, 0.0f, 0.0f}, ForceMode::VelocityChange);
  EXPECT_NEAR(body.velocity().y, 4.0f, 1e-4f) << "local x points up after the turn";
  EXPECT_NEAR(body.velocity().x, 0.0f, 1e-4f);

  body.SetVelocity(glm::vec3(0.0f));
  // The impulse of 2 adds 2 / 2 = 1 unit/s upward, and its arm of 0.5 gives a torque impulse of 1,
  // so 1 / 0.333 = 3 rad/s.
  body.AddForceAtPosition({0.0f, 2.0f, 0.0f}, {0.5f, 0.0f, 0.0f}, ForceMode::Impulse);
  EXPECT_NEAR(body.velocity().y, 1.0f, 1e-4f);
  EXPECT_NEAR(body.angularVelocity(), 0.5f * 2.0f / kInertia, 1e-3f) << "pushed off centre";

  body.SetKinematic(true);
  body.SetVelocity(glm::vec3(0.0f));
  body.AddForce({10.0f, 0.0f, 0.0f}, ForceMode::Impulse);
  EXPECT_EQ(body.velocity(), glm::vec3(0.0f)) << "kinematic bodies ignore forces";
}

TEST_F(ForceTest, AngularVelocityIsCappedAtItsMaximum) {
  Rigidbody& body = UnitBox();
  body.SetMaxAngularVelocity(20.0f);
  body.SetAngularVelocity(-100.0f);
  Steps(1);
  // The cap limits the size of the spin and keeps its sign, so -100 becomes -20.
  EXPECT_FLOAT_EQ(body.angularVelocity(), -20.0f);
}

struct ExplosionCase {
  glm::vec2 bodyAt;
  float radius;
  float upwards;
  glm::vec2 expected;  // velocity after an explosion of 10 at the origin, as a velocity change
  friend std::ostream& operator<<(std::ostream& os, const ExplosionCase& c) {
    return os << "body at " << c.bodyAt.x << "," << c.bodyAt.y << " radius " << c.radius
              << " upwards " << c.upwards;
  }
};

class ExplosionTest : public ForceTest, public ::testing::WithParamInterface<ExplosionCase> {};

TEST_P(ExplosionTest, ExplosionFallsOffLinearlyToTheRadius) {
  const ExplosionCase c = GetParam();
  Rigidbody& body = UnitBox();
  body.SetPosition(glm::vec3(c.bodyAt, 0.0f));
  body.AddExplosionForce(10.0f, glm::vec3(0.0f), c.radius, c.upwards, ForceMode::VelocityChange);
  EXPECT_NEAR(body.velocity().x, c.expected.x, 1e-3f);
  EXPECT_NEAR(body.velocity().y, c.expected.y, 1e-3f);
}

// The distance runs from the origin to the body's centre: at 2 of 4 the push is 10 * (1 - 2/4) =
// 5. Radius 0 means no falloff. An upwards value of 2 lowers the origin for the direction only, so
// the same 5 splits into 3.5355 on each axis. A body exactly at the origin has no direction and
// gets nothing.
INSTANTIATE_TEST_SUITE_P(Distances, ExplosionTest,
                         ::testing::Values(ExplosionCase{{2.0f, 0.0f}, 4.0f, 0.0f, {5.0f, 0.0f}},
                                           ExplosionCase{{-3.0f, 0.0f}, 4.0f, 0.0f, {-2.5f, 0.0f}},
                                           ExplosionCase{{5.0f, 0.0f}, 4.0f, 0.0f, {0.0f, 0.0f}},
                                           ExplosionCase{{8.0f, 0.0f}, 0.0f, 0.0f, {10.0f, 0.0f}},
                                           ExplosionCase{
                                               {2.0f, 0.0f}, 4.0f, 2.0f, {3.5355f, 3.5355f}},
                                           ExplosionCase{{0.0f, 0.0f}, 4.0f, 0.0f, {0.0f, 0.0f}}));

}  // namespace
