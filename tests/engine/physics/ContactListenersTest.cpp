#include <functional>
#include <string>
#include <vector>

#include "tests/engine/physics/PhysicsTest.h"

using namespace engine;
using physics_test::PhysicsTest;

// Contacts are described only to the components that override the call they go to, and a
// listener that arrives while the contact lasts hears the rest of it in full.
namespace {

// What one collision call handed over.
struct Heard {
  std::string kind;
  int contacts = 0;
  glm::vec3 normal{0.0f};  // of the first point
  glm::vec3 impulse{0.0f};
};

Heard Describe(const char* kind, const Collision& c) {
  Heard heard{kind, c.contactCount(), glm::vec3(0.0f), c.impulse};
  if (c.contactCount() > 0) heard.normal = c.GetContact(0).normal;
  return heard;
}

class EnterOnly : public Component {
 public:
  std::vector<Heard> heard;
  void OnCollisionEnter(const Collision& c) override { heard.push_back(Describe("enter", c)); }
};
class StayOnly : public Component {
 public:
  std::vector<Heard> heard;
  void OnCollisionStay(const Collision& c) override { heard.push_back(Describe("stay", c)); }
};
class ExitOnly : public Component {
 public:
  std::vector<Heard> heard;
  void OnCollisionExit(const Collision& c) override { heard.push_back(Describe("exit", c)); }
};

// Runs `then` from its first collision enter.
class OnEnter : public Component {
 public:
  std::function<void(const Collision&)> then;
  void OnCollisionEnter(const Collision& c) override {
    if (then) std::exchange(then, nullptr)(c);
  }
};

int Count(const std::vector<Heard>& heard, const std::string& kind) {
  int n = 0;
  for (const Heard& h : heard) n += h.kind == kind;
  return n;
}

class ContactListenersTest : public PhysicsTest {
 protected:
  ContactListenersTest() { Physics::SetGravity({0.0f, -30.0f, 0.0f}); }

  GameObject& Ground() { return Box("ground", {0.0f, -0.5f}, {40.0f, 1.0f}); }
  // A ball that has come to rest on the ground (still awake), heard by nobody.
  GameObject& RestingBall(const std::string& name, float x) {
    GameObject& ball = Ball(name, {x, 0.6f}, 0.5f, 1.0f);
    Steps(10);
    return ball;
  }
  // Checks a stay call described as resting on the ground: a point, the normal up toward the
  // ball and the ground's push.
  static void ExpectRestingStay(const Heard& heard) {
    EXPECT_EQ(heard.kind, "stay");
    EXPECT_GT(heard.contacts, 0);
    EXPECT_NEAR(heard.normal.y, 1.0f, 1e-3f);
    EXPECT_GT(heard.impulse.y, 0.0f);
  }
};

TEST_F(ContactListenersTest, EachCallReachesTheComponentsThatOverrideIt) {
  Ground();
  GameObject& ball = Ball("ball", {0.0f, 2.0f}, 0.5f, 1.0f);
  auto& enters = ball.AddComponent<EnterOnly>();
  auto& stays = ball.AddComponent<StayOnly>();
  auto& exits = ball.AddComponent<ExitOnly>();
  Steps(40);
  Body(ball).SetVelocity({0.0f, 20.0f, 0.0f});
  Steps(30);

  ASSERT_EQ(enters.heard.size(), 1u);
  EXPECT_GT(enters.heard[0].contacts, 0) << "an enter carries the first touching points";
  EXPECT_GT(Count(stays.heard, "stay"), 10);
  EXPECT_EQ(Count(stays.heard, "stay"), static_cast<int>(stays.heard.size()));
  ExpectRestingStay(stays.heard.front());
  ASSERT_EQ(exits.heard.size(), 1u);
  EXPECT_EQ(exits.heard[0].contacts, 0);
}

TEST_F(ContactListenersTest, AListenerAddedToARestingContactHearsItsStaysAndItsExit) {
  Ground();
  GameObject& ball = RestingBall("ball", 0.0f);
  auto& stays = ball.AddComponent<StayOnly>();
  auto& exits = ball.AddComponent<ExitOnly>();
  Steps(3);
  ASSERT_EQ(stays.heard.size(), 3u);
  for (const Heard& heard : stays.heard) ExpectRestingStay(heard);

  Body(ball).SetVelocity({0.0f, 20.0f, 0.0f});
  Steps(30);
  EXPECT_EQ(exits.heard.size(), 1u);
}

TEST_F(ContactListenersTest, AListenerAddedDuringTheCallsOfAStepHearsTheRestOfThemInFull) {
  Ground();
  GameObject& resting = RestingBall("resting", 5.0f);
  GameObject& falling = Ball("falling", {-5.0f, 1.5f}, 0.5f, 1.0f);
  StayOnly* late = nullptr;
  // Enters are handed out before the stays of the same step.
  falling.AddComponent<OnEnter>().then = [&](const Collision&) {
    late = &resting.AddComponent<StayOnly>();
  };
  int steps = 0;
  while (!late && steps++ < 60) Steps(1);
  ASSERT_NE(late, nullptr);
  ASSERT_EQ(late->heard.size(), 1u) << "the resting ball's stay in the step it was added";
  ExpectRestingStay(late->heard[0]);
  Steps(1);
  ASSERT_EQ(late->heard.size(), 2u);
  ExpectRestingStay(late->heard[1]);
}

// A side remembered as listening whose listener has gone is told nothing; the other side still
// hears the contact in full.
TEST_F(ContactListenersTest, AListenerThatGoesHearsNoMoreAndTheOtherSideHearsOn) {
  GameObject& ground = Ground();
  GameObject& ball = RestingBall("ball", 0.0f);
  int ballStays = 0;
  struct Counting : StayOnly {
    int* count = nullptr;
    void OnCollisionStay(const Collision& c) override {
      ++*count;
      StayOnly::OnCollisionStay(c);
    }
  };
  auto& onBall = ball.AddComponent<Counting>();
  onBall.count = &ballStays;
  auto& onGround = ground.AddComponent<StayOnly>();
  Steps(2);
  ASSERT_EQ(ballStays, 2);
  Object::Destroy(&onBall);
  Steps(3);
  EXPECT_EQ(ballStays, 2);
  ASSERT_EQ(onGround.heard.size(), 5u);
  for (const Heard& heard : onGround.heard) {
    EXPECT_GT(heard.contacts, 0);
    EXPECT_NEAR(heard.normal.y, -1.0f, 1e-3f) << "toward the ground";
    EXPECT_LT(heard.impulse.y, 0.0f);
  }
}

TEST_F(ContactListenersTest, ACallThatTakesTheOtherSideAwayLeavesTheLaterCallsSafe) {
  GameObject& ground = Ground();
  GameObject& resting = RestingBall("resting", 5.0f);
  GameObject& falling = Ball("falling", {-5.0f, 1.5f}, 0.5f, 1.0f);
  StayOnly* late = nullptr;
  ExitOnly* exits = &resting.AddComponent<ExitOnly>();
  falling.AddComponent<OnEnter>().then = [&](const Collision& c) {
    late = &resting.AddComponent<StayOnly>();
    c.collider->SetEnabled(false);  // the ground's shapes leave the world at once
    Object::Destroy(&ground);
  };
  int steps = 0;
  while (!late && steps++ < 60) Steps(1);
  ASSERT_NE(late, nullptr);
  ASSERT_EQ(late->heard.size(), 1u);
  EXPECT_EQ(late->heard[0].contacts, 0) << "described from the world as it stands: no shapes";
  Steps(2);
  EXPECT_EQ(exits->heard.size(), 1u);
  EXPECT_LT(Body(resting).position().y, 0.5f) << "nothing holds it up any more";
}

}  // namespace
