/*
 * Drops bodies onto a ground box or through a trigger zone and compares the calls counted by
 * ContactLog components with what should have been reported. Most tests first bring about a
 * contact, then change one thing about it, such as its collider, its trigger flag or the body's
 * velocity, and step again to see which calls follow. Counts are tied to the number of steps run,
 * so adding or removing a Steps call changes the expected values. The last test uses no log and
 * follows a hinged pair through changes of body type instead.
 */
#include <string>
#include <vector>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/HingeJoint.h"
#include "tests/engine/physics/PhysicsTest.h"

using namespace engine;
using physics_test::ContactLog;
using physics_test::PhysicsTest;

namespace {

class ContactEventsTest : public PhysicsTest {
 protected:
  ContactEventsTest() { Physics::SetGravity({0.0f, -30.0f, 0.0f}); }

  // Holds references, so unpacking it with auto [ground, ball, log] names the live objects
  // themselves.
  struct Resting {
    GameObject& ground;
    GameObject& ball;
    ContactLog& log;  // the ball's
  };
  // A ball that has come to rest on a ground box after one enter.
  Resting RestingBall() {
    // The ground's top is at y 0 and the ball's underside starts at 0.1, so it lands softly within
    // the 20 steps.
    GameObject& ground = Box("ground", {0.0f, -0.5f}, {20.0f, 1.0f});
    GameObject& ball = Ball("ball", {0.0f, 0.6f}, 0.5f, 1.0f);
    auto& log = ball.AddComponent<ContactLog>();
    Steps(20);
    // An EXPECT because gtest's ASSERT macros only work in functions returning void. A failure
    // here is recorded, but the calling test goes on.
    EXPECT_EQ(log.enters, 1);
    return Resting{ground, ball, log};
  }
};

TEST_F(ContactEventsTest, LandingAndLiftingOffCountEnterStayAndExitOnBothSides) {
  GameObject& ground = Box("ground", {0.0f, -0.5f}, {20.0f, 1.0f});
  GameObject& ball = Ball("ball", {0.0f, 2.0f}, 0.5f, 1.0f);
  auto& onBall = ball.AddComponent<ContactLog>();
  auto& onGround = ground.AddComponent<ContactLog>();

  int steps = 0;
  // Steps singly to stop right after the step that entered; the stay counts below start from
  // there. The limit keeps a missed landing from looping forever.
  while (onBall.enters == 0 && steps < 100) {
    Steps(1);
    ++steps;
  }
  ASSERT_EQ(onBall.enters, 1);
  EXPECT_EQ(onGround.enters, 1);
  EXPECT_EQ(onBall.stays, 0) << "no stay in the step that entered";

  // Resting, also once asleep: one stay per step on each side.
  Steps(60);
  EXPECT_TRUE(Body(ball).IsSleeping());
  EXPECT_EQ(onBall.stays, 60);
  EXPECT_EQ(onGround.stays, 60);
  EXPECT_EQ(onBall.enters, 1);
  EXPECT_EQ(onBall.exits, 0);

  // Also has to wake the sleeping ball. At 20 up against gravity 30 it would be back after 2 x 20
  // / 30 = 1.33 s; the 30 steps must end before that, or a second enter would spoil the order.
  Body(ball).SetVelocity({0.0f, 20.0f, 0.0f});
  Steps(30);
  EXPECT_EQ(onBall.exits, 1);
  EXPECT_EQ(onGround.exits, 1);
  // One more stay is allowed for the step in which the ball leaves. Stays are counted but not
  // written to the order list.
  EXPECT_LE(onBall.stays, 61);
  EXPECT_EQ(onBall.order, (std::vector<std::string>{"enter:ground", "exit:ground"}));
  EXPECT_EQ(onGround.order, (std::vector<std::string>{"enter:ball", "exit:ball"}));
}

TEST_F(ContactEventsTest, ColliderOnAChildReportsToItsObjectAndToTheBodysObject) {
  Box("ground", {0.0f, -0.5f}, {20.0f, 1.0f});
  GameObject& body = *GameObject::Create("body");
  body.transform().SetPosition({0.0f, 1.0f, 0.0f});
  body.AddComponent<Rigidbody>();
  // The body has no collider of its own, so the contact comes from the child's box alone and both
  // logs must hear of it.
  GameObject& part = *GameObject::Create("part", &body.transform());
  part.AddComponent<BoxCollider>(glm::vec3(1.0f));
  auto& onBody = body.AddComponent<ContactLog>();
  auto& onPart = part.AddComponent<ContactLog>();
  Steps(40);
  EXPECT_EQ(part.GetComponent<Collider>()->attachedRigidbody(), &Body(body));
  EXPECT_EQ(onBody.enters, 1);
  EXPECT_EQ(onPart.enters, 1);
  EXPECT_NEAR(part.transform().position().y, 0.5f, 0.05f) << "the child moved with its body";
}

TEST_F(ContactEventsTest, CapsuleOfSeveralFixturesEntersOnce) {
  Box("ground", {0.0f, -0.5f}, {20.0f, 1.0f});
  GameObject& capsule = *GameObject::Create("capsule");
  capsule.transform().SetPosition({0.0f, 1.0f, 0.0f});
  capsule.AddComponent<Rigidbody>();
  // Lying down, it touches the ground along its length, possibly with several fixtures at once.
  // These must count as one contact that neither repeats its enter nor exits.
  capsule.AddComponent<CapsuleCollider>(0.5f, 3.0f, CapsuleDirection::Horizontal);
  auto& log = capsule.AddComponent<ContactLog>();
  Steps(60);
  EXPECT_EQ(log.enters, 1);
  EXPECT_EQ(log.exits, 0);
  ASSERT_FALSE(log.collisionEnters.empty());
  EXPECT_NEAR(capsule.transform().position().y, 0.5f, 0.05f) << "it lies on its side";
}

// The zone reaches from y -1 to 1 and the ball starts above it at 4, so one fall covers enter,
// stays and exit.
TEST_F(ContactEventsTest, TriggerReportsEnterStayExitAndPushesNothing) {
  GameObject& zone = Box("zone", {0.0f, 0.0f}, {4.0f, 2.0f});
  zone.GetComponent<Collider>()->SetTrigger(true);
  GameObject& ball = Ball("ball", {0.0f, 4.0f}, 0.25f, 1.0f);
  auto& onZone = zone.AddComponent<ContactLog>();
  auto& onBall = ball.AddComponent<ContactLog>();
  Steps(60);
  EXPECT_EQ(onZone.triggerEnters, 1);
  EXPECT_EQ(onZone.triggerExits, 1);
  EXPECT_GT(onZone.triggerStays, 0);
  EXPECT_EQ(onBall.triggerEnters, 1);
  EXPECT_EQ(onBall.triggerExits, 1);
  EXPECT_EQ(onBall.enters + onZone.enters, 0) << "no collision calls for a trigger";
  EXPECT_LT(Body(ball).position().y, -5.0f) << "it fell straight through";
  EXPECT_EQ(onZone.order, (std::vector<std::string>{"trigger-enter:ball", "trigger-exit:ball"}));
}

TEST_F(ContactEventsTest, SwitchingTriggerAtRunTimeEndsAndBeginsContactsAsTheOtherKind) {
  auto [ground, ball, log] = RestingBall();
  ground.GetComponent<Collider>()->SetTrigger(true);
  Steps(2);
  EXPECT_EQ(log.exits, 1);
  EXPECT_EQ(log.triggerEnters, 1);
  // The old contact has to end before the trigger contact begins; the first entry is the landing
  // in RestingBall.
  EXPECT_EQ(log.order,
            (std::vector<std::string>{"enter:ground", "exit:ground", "trigger-enter:ground"}));
}

TEST_F(ContactEventsTest, RebuildingAShapeKeepsTheContactButDisablingItEndsIt) {
  auto [ground, ball, log] = RestingBall();
  const int staysBefore = log.stays;

  ball.transform().SetLocalScale(glm::vec3(1.2f));  // fixtures rebuilt at the next step
  // Only the width changes in effect: the height stays 1, so the top remains at y 0 under the
  // ball.
  ground.GetComponent<BoxCollider>()->SetSize({30.0f, 1.0f, 1.0f});
  Steps(5);
  EXPECT_EQ(log.enters, 1);
  EXPECT_EQ(log.exits, 0);
  // One stay for each of the 5 steps: the rebuild may not drop or double a call. The ball's radius
  // is now 0.5 x 1.2 = 0.6, which is also its resting height.
  EXPECT_EQ(log.stays, staysBefore + 5);
  EXPECT_NEAR(Body(ball).position().y, 0.6f, 0.05f) << "the bigger ball stands taller";

  ground.GetComponent<Collider>()->SetEnabled(false);
  Steps(1);
  EXPECT_EQ(log.exits, 1);
  Steps(20);
  EXPECT_LT(Body(ball).position().y, 0.0f) << "nothing holds it up any more";
}

TEST_F(ContactEventsTest, DestroyedColliderEndsItsContacts) {
  auto [ground, ball, log] = RestingBall();
  Object::Destroy(&ground);
  Steps(2);
  EXPECT_EQ(log.exits, 1);
  // The exit still arrives, but the other object can no longer be named. Do not use ground after
  // the Destroy call.
  EXPECT_EQ(log.order.back(), "exit:(gone)");
}

TEST_F(ContactEventsTest, KinematicToDynamicAndBackKeepsPoseMassAndJoints) {
  GameObject& arm = Box("arm", {0.0f, 0.0f}, {2.0f, 0.4f}, 3.0f);
  Body(arm).SetKinematic(true);
  GameObject& hand = Box("hand", {2.0f, 0.0f}, {2.0f, 0.4f}, 1.0f);
  // The anchor is in the hand's space: x 2 - 1 = 1, the right end of the arm. The Ref lets the
  // test see later whether the joint survived.
  Ref<HingeJoint> hinge = &hand.AddComponent<HingeJoint>(
      HingeJointDef{.joint = {.connectedBody = &Body(arm), .anchor = {-1.0f, 0.0f, 0.0f}}});
  Steps(20);
  // Read while kinematic, to show that the switch to dynamic brings back the same inertia.
  const float inertia = Body(arm).inertia();

  Body(arm).SetKinematic(false);
  EXPECT_FLOAT_EQ(Body(arm).mass(), 3.0f);
  EXPECT_NEAR(Body(arm).inertia(), inertia, inertia * 1e-4f);
  EXPECT_NEAR(Body(arm).position().x, 0.0f, 1e-4f);
  Steps(15);
  EXPECT_LT(Body(arm).position().y, -1.0f) << "dynamic now: it falls";
  Body(arm).SetKinematic(true);
  // A kinematic body keeps moving at its set velocity, so the speed left from the fall must be
  // cleared for it to stay.
  Body(arm).SetVelocity(glm::vec3(0.0f));
  const glm::vec3 held = Body(arm).position();
  Steps(15);
  EXPECT_NEAR(Body(arm).position().y, held.y, 1e-4f) << "kinematic again: it stays";
  ASSERT_TRUE(hinge);
  const glm::vec3 armEnd = arm.transform().TransformPoint({1.0f, 0.0f, 0.0f});
  const glm::vec3 handEnd = hand.transform().TransformPoint({-1.0f, 0.0f, 0.0f});
  EXPECT_LT(glm::distance(armEnd, handEnd), 0.05f) << "still hinged together";
}

}  // namespace
