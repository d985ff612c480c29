/*
 * Feeds the physics layer callbacks that throw, destroy or disable, values that are NaN, infinite
 * or negative, and bodies that are deactivated, jointed or stepped at another rate, then checks
 * that the world keeps stepping and answering queries. A test builds its scene with the fixture's
 * helpers, runs fixed steps, and reads the result back from the body, the transform, a contact log
 * or a query. The small components at the top act from inside the contact callbacks, while the
 * step is being handled. The numeric limits are worked out for a gravity of -30 along y.
 */
#include <limits>
#include <stdexcept>

#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PolygonCollider.h"
#include "tests/engine/physics/PhysicsTest.h"

using namespace engine;
using physics_test::ContactLog;
using physics_test::PhysicsTest;

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

class RobustnessTest : public PhysicsTest {
 protected:
  // Gravity is held by Physics, not by the fixture, so it is set when the fixture is built, before
  // the test body creates its first object.
  RobustnessTest() { Physics::SetGravity({0.0f, -30.0f, 0.0f}); }
};

class Thrower : public Component {
 public:
  int calls = 0;
  void OnCollisionEnter(const Collision&) override {
    // Counted before the throw, so a call that ends in the exception still shows up in the count.
    ++calls;
    throw std::runtime_error("boom");
  }
  // Throws as well, so the exceptions go on in the steps after the first touch and not just once.
  void OnCollisionStay(const Collision&) override { throw std::runtime_error("boom"); }
};

// Destroys whatever it first touches and switches its own collider off.
class Wrecker : public Component {
 public:
  void OnCollisionEnter(const Collision& c) override {
    // The object destroyed is the other one in the contact; this component's own object lives on
    // and loses only its collider.
    Object::Destroy(c.gameObject.get());
    gameObject().GetComponent<Collider>()->SetEnabled(false);
  }
};

TEST_F(RobustnessTest, ThrowingContactCallbackIsContainedAndOthersStillHear) {
  Box("ground", {0.0f, -0.5f}, {20.0f, 1.0f});
  GameObject& ball = Ball("ball", {0.0f, 1.0f}, 0.5f, 1.0f);
  // Added ahead of the log, so the log's callback has to run after one on the same object has
  // thrown.
  auto& thrower = ball.AddComponent<Thrower>();
  auto& log = ball.AddComponent<ContactLog>();
  // The ball's underside starts 0.5 above the ground, a fall of about 0.18 s or 9 steps of 0.02 s.
  // Some 20 steps remain, which leaves room for the more than 10 stay calls wanted below.
  Steps(30);
  EXPECT_EQ(thrower.calls, 1);
  EXPECT_EQ(log.enters, 1) << "the next component on the object still got its call";
  EXPECT_GT(log.stays, 10) << "and the world went on stepping";
  EXPECT_TRUE(log_.Contains("OnCollisionEnter"));
}

TEST_F(RobustnessTest, DestroyingAndDisablingInsideCallbacksIsSafe) {
  Box("ground", {0.0f, -0.5f}, {20.0f, 1.0f});
  // Held as a Ref because the object is destroyed during the steps: the Ref can be tested
  // afterwards, where a plain reference could not.
  Ref<GameObject> victim = &Box("victim", {0.0f, 0.5f}, {1.0f, 1.0f}, 1.0f);
  GameObject& wrecker = Ball("wrecker", {0.0f, 3.0f}, 0.5f, 1.0f);
  wrecker.AddComponent<Wrecker>();
  auto& log = wrecker.AddComponent<ContactLog>();
  Steps(60);
  EXPECT_FALSE(victim);
  EXPECT_EQ(log.enters, 1);
  EXPECT_EQ(log.exits, 1);
  // The ball meets the victim's top with its centre near y 1.5 after about 16 steps. Held up by
  // the ground it would stop near 0.5, so a height below -2 shows that it passed through.
  EXPECT_LT(Body(wrecker).position().y, -2.0f) << "its collider is off: it falls through";
}

TEST_F(RobustnessTest, ValuesThatAreNotFiniteAreRefusedAndTheWorldGoesOn) {
  Box("ground", {0.0f, -0.5f}, {20.0f, 1.0f});
  GameObject& ball = Ball("ball", {0.0f, 0.5f}, 0.5f, 1.0f);
  Rigidbody& body = Body(ball);
  body.SetMass(kNaN);
  // The refused value leaves the mass the ball was created with, not a default or zero.
  EXPECT_FLOAT_EQ(body.mass(), 1.0f);
  body.SetDrag(-3.0f);
  EXPECT_FLOAT_EQ(body.drag(), 0.0f);
  body.SetVelocity({kNaN, 0.0f, 0.0f});
  body.AddForce({kInf, 0.0f, 0.0f}, ForceMode::Impulse);
  body.AddTorque(kNaN);
  body.SetPosition({kNaN, 0.0f, 0.0f});
  Physics::SetGravity({0.0f, kNaN, 0.0f});
  Steps(2);
  // This takes the other way in: the bad value is written to the transform, and the steps that
  // follow must not carry it into the body.
  ball.transform().SetPosition({kInf, 1.0f, 0.0f});
  Steps(2);
  EXPECT_TRUE(std::isfinite(body.position().x));
  EXPECT_NEAR(body.position().x, 0.0f, 1e-3f);
  EXPECT_NEAR(Physics::gravity().y, -30.0f, 1e-4f);

  GameObject& bad = *GameObject::Create("bad");
  bad.AddComponent<Rigidbody>();
  bad.AddComponent<PolygonCollider>(
      std::vector<glm::vec2>{{kNaN, 0.0f}, {1.0f, 0.0f}, {0.0f, kInf}, {0.0f, 1.0f}});
  bad.AddComponent<CircleCollider>(kNaN);
  // The limits and the motor are both switched on, so the bad numbers belong to features in use
  // while the steps below run.
  bad.AddComponent<HingeJoint>(HingeJointDef{.useMotor = true,
                                             .motor = {.targetVelocity = kNaN, .force = kInf},
                                             .useLimits = true,
                                             .limits = {kNaN, 10.0f}});
  Steps(10);
  EXPECT_TRUE(std::isfinite(Body(bad).position().y));
  EXPECT_FALSE(Physics::Raycast({kNaN, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}));
  EXPECT_TRUE(Physics::OverlapCircle({0.0f, kInf, 0.0f}, 1.0f).empty());
  EXPECT_FALSE(Physics::BoxCast({0.0f, 3.0f, 0.0f}, {kNaN, 1.0f, 0.0f}, {0.0f, -1.0f, 0.0f}));
  // Straight down at x 0 the ball's top, at y 1, comes before the ground at y 0, so the nearest
  // hit has to be the ball.
  const auto hit = Physics::Raycast({0.0f, 3.0f, 0.0f}, {0.0f, -1.0f, 0.0f});
  ASSERT_TRUE(hit) << "queries still work";
  EXPECT_EQ(hit->collider->gameObject().name(), "ball");
}

TEST_F(RobustnessTest, DeactivatingAnObjectTakesItsBodyOutAndBringsItBack) {
  Box("ground", {0.0f, -0.5f}, {20.0f, 1.0f});
  GameObject& arm = Box("arm", {0.0f, 5.0f}, {2.0f, 0.4f}, 1.0f);
  // The anchor is in the arm's own space: 1 to the left of a centre at (0, 5) puts the hinge at
  // (-1, 5), the middle of the arm's left end.
  arm.AddComponent<HingeJoint>(HingeJointDef{.joint = {.anchor = {-1.0f, 0.0f, 0.0f}}});
  arm.SetActive(false);
  Steps(30);
  EXPECT_NEAR(Body(arm).position().y, 5.0f, 1e-4f) << "an inactive body does not move";
  EXPECT_FALSE(Physics::Raycast({0.0f, 10.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, 4.0f));
  arm.SetActive(true);
  Steps(60);
  // Transforming the same local anchor back to world space shows whether the hinge held: however
  // far the arm has turned, this point must stay near (-1, 5) while the centre swings below it.
  const glm::vec3 pivot = arm.transform().TransformPoint({-1.0f, 0.0f, 0.0f});
  EXPECT_NEAR(pivot.x, -1.0f, 0.05f) << "it swings from its hinge again";
  EXPECT_NEAR(pivot.y, 5.0f, 0.05f);
  EXPECT_LT(Body(arm).position().y, 4.5f);
}

TEST_F(RobustnessTest, WeldedBodiesMoveAsOneAndDoNotCollide) {
  Box("ground", {0.0f, -0.5f}, {20.0f, 1.0f});
  GameObject& a = Box("a", {0.0f, 2.0f}, {2.0f, 1.0f}, 1.0f);
  GameObject& b = Box("b", {0.5f, 2.5f}, {1.0f, 1.0f}, 1.0f);  // overlapping a
  // The joint is made before the first step; b covers x 0 to 1 and y 2 to 2.5 of a, so without it
  // the pair would start in contact.
  b.AddComponent<FixedJoint>(JointDef{.connectedBody = &Body(a)});
  auto& onA = a.AddComponent<ContactLog>();
  auto& onB = b.AddComponent<ContactLog>();
  // The spin makes the weld hold against turning as well as falling.
  Body(a).SetAngularVelocity(3.0f);
  Steps(80);
  EXPECT_EQ(onA.order, (std::vector<std::string>{"enter:ground"})) << "never a contact with b";
  EXPECT_TRUE(onB.order.empty());
  // Measured in a's own space, so the pair may land and turn freely: (0.5, 2.5) minus (0, 2) gives
  // (0.5, 0.5), and that must not change.
  const glm::vec3 offset = a.transform().InverseTransformPoint(b.transform().position());
  EXPECT_NEAR(offset.x, 0.5f, 0.02f);
  EXPECT_NEAR(offset.y, 0.5f, 0.02f);
}

TEST_F(RobustnessTest, TheStepIsTimesFixedDeltaTimeAsSet) {
  GameObject& ball = Ball("ball", {0.0f, 100.0f}, 0.5f, 1.0f);
  Time::SetFixedDeltaTime(0.01f);  // slow motion halves the step
  // Ten frames of 0.01 s make ten steps, each adding -0.3, so -3 in total. Ten steps that still
  // counted 0.02 s each would give -6.
  Frames(10, 0.01f);
  EXPECT_NEAR(Body(ball).velocity().y, -30.0f * 0.1f, 1e-3f);
}

}  // namespace
