#include <ostream>

#include "gameplay/ragdoll/DontGoThroughThings.h"
#include "tests/engine/physics/PhysicsTest.h"

using physics_test::ContactLog;
using physics_test::PhysicsTest;

namespace {

constexpr int kGround = 8, kOther = 9;

struct SweepCase {
  const char* what;
  int wallLayer;
  bool trigger;
  bool kinematic;
  bool stopped;  // put back before the wall
  int triggerEnters;
  friend std::ostream& operator<<(std::ostream& os, const SweepCase& c) { return os << c.what; }
};

class SweepTest : public PhysicsTest, public ::testing::WithParamInterface<SweepCase> {};

// A ball moving 2 units a step, four times its radius, towards a wall 0.2 thick on a body of
// its own (Box2D keeps bodies from passing through static ones, not through each other): the
// steps alone carry it through. The sweep puts it back just before a solid wall on its mask's
// layers, tells a trigger it was entered, and leaves walls on other layers and kinematic
// bodies alone.
TEST_P(SweepTest, AFastBodyIsStoppedByWallsOnItsLayersAndTellsTriggers) {
  const SweepCase c = GetParam();
  engine::GameObject& wall = Box("wall", {5.0f, 0.0f}, {0.2f, 10.0f}, 1000.0f);
  Body(wall).SetUseGravity(false);
  wall.SetLayer(c.wallLayer);
  wall.GetComponent<engine::Collider>()->SetTrigger(c.trigger);
  const ContactLog& log = wall.AddComponent<ContactLog>();
  engine::GameObject& ball = Ball("ball", {0.0f, 0.0f}, 0.25f, 1.0f);
  ball.AddComponent<DontGoThroughThings>().layerMask = 1u << kGround;
  engine::Rigidbody& body = Body(ball);
  body.SetUseGravity(false);
  if (c.kinematic) body.SetKinematic(true);
  body.SetVelocity({100.0f, 0.0f, 0.0f});
  Steps(4);
  if (c.stopped) {
    EXPECT_LT(body.position().x, 4.9f);
    EXPECT_GT(body.position().x, 4.4f);
  } else {
    EXPECT_GT(body.position().x, 6.0f) << "carried through";
  }
  EXPECT_EQ(log.triggerEnters, c.triggerEnters);
}

INSTANTIATE_TEST_SUITE_P(
    Walls, SweepTest,
    ::testing::Values(SweepCase{"a solid wall on the mask", kGround, false, false, true, 0},
                      SweepCase{"a trigger on the mask", kGround, true, false, false, 1},
                      SweepCase{"a wall on another layer", kOther, false, false, false, 0},
                      SweepCase{"a kinematic body through a trigger", kGround, true, true, false,
                                0}));

}  // namespace
