#include <algorithm>
#include <bit>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/physics/HingeJoint.h"
#include "tests/engine/physics/PhysicsTest.h"

using namespace engine;
using physics_test::PhysicsTest;

namespace {

class DeterminismTest : public PhysicsTest {
 protected:
  // A pile of boxes and balls dropped at seeded places, a swinging chain and a ground, run for
  // four seconds; the hash of every body's final pose.
  std::uint64_t Run(std::uint64_t seed) {
    Relaunch();
    Time::SetFixedDeltaTime(kStep);
    Physics::SetGravity({0.0f, -30.0f, 0.0f});
    Random::InitState(seed);
    Box("ground", {0.0f, -0.5f}, {60.0f, 1.0f});
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < 24; ++i) {
      const glm::vec2 at(Random::Range(-6.0f, 6.0f), Random::Range(2.0f, 20.0f));
      GameObject& o = i % 2 ? Ball("ball", at, Random::Range(0.3f, 0.8f), 1.0f)
                            : Box("box", at, {Random::Range(0.5f, 2.0f), 0.5f}, 2.0f,
                                  Random::Range(0.0f, 90.0f));
      bodies.push_back(&Body(o));
    }
    Rigidbody* previous = nullptr;
    for (int i = 0; i < 6; ++i) {
      GameObject& link = Box("link", {10.0f + i * 1.0f, 8.0f}, {1.0f, 0.25f}, 1.0f);
      link.AddComponent<HingeJoint>(
          HingeJointDef{.joint = {.connectedBody = previous, .anchor = {-0.5f, 0.0f, 0.0f}}});
      previous = &Body(link);
      bodies.push_back(previous);
    }
    Steps(200);
    std::uint64_t hash = 1469598103934665603ull;
    for (const Rigidbody* body : bodies) {
      for (float value : {body->position().x, body->position().y, body->rotation()}) {
        hash ^= std::bit_cast<std::uint32_t>(value);
        hash *= 1099511628211ull;
      }
    }
    return hash;
  }
};

// Writes every collision call its object receives into one log, in the order they come.
class CallLog : public Component {
 public:
  std::vector<std::string>* log = nullptr;

  void OnCollisionEnter(const Collision& c) override { Write("enter", c); }
  void OnCollisionStay(const Collision& c) override { Write("stay", c); }
  void OnCollisionExit(const Collision& c) override { Write("exit", c); }

 private:
  void Write(const char* kind, const Collision& c) {
    if (!log) return;
    log->push_back(gameObject().name() + " " + kind + " " +
                   (c.gameObject ? c.gameObject->name() : std::string("(gone)")));
  }
};

class CallOrderTest : public PhysicsTest {
 protected:
  // A row of balls dropped into a box and onto each other, every object logging its calls.
  std::vector<std::string> Run() {
    std::vector<std::string> log;
    Physics::SetGravity({0.0f, -30.0f, 0.0f});
    std::vector<GameObject*> objects = {&Box("ground", {0.0f, -0.5f}, {12.0f, 1.0f}),
                                        &Box("left", {-3.0f, 2.0f}, {1.0f, 6.0f}),
                                        &Box("right", {3.0f, 2.0f}, {1.0f, 6.0f})};
    for (int i = 0; i < 8; ++i)
      objects.push_back(&Ball("ball" + std::to_string(i),
                              {-2.0f + 0.55f * static_cast<float>(i), 1.0f + 0.9f * i}, 0.45f,
                              1.0f));
    for (GameObject* o : objects) o->AddComponent<CallLog>().log = &log;
    Steps(120);
    objects[3]->transform().SetPosition({20.0f, 0.0f, 0.0f});  // one leaves the box at once
    Steps(5);
    for (GameObject* o : objects) o->GetComponent<CallLog>()->log = nullptr;
    return log;
  }
};

// The same scene built twice in one process, with objects made and freed between (their ids
// are reused in another order), hears the same calls in the same order.
TEST_F(CallOrderTest, TheSameSceneHearsTheSameCallsWhateverIdsItGets) {
  const std::vector<std::string> first = Run();
  ASSERT_GT(first.size(), 500u);
  std::vector<GameObject*> filler;
  for (int i = 0; i < 64; ++i) filler.push_back(GameObject::Create("filler"));
  std::shuffle(filler.begin(), filler.end(), std::mt19937(5));
  for (GameObject* o : filler) Object::Destroy(o);
  Steps(1);
  Relaunch();
  Time::SetFixedDeltaTime(kStep);
  EXPECT_EQ(Run(), first);
}

TEST_F(DeterminismTest, SameSceneAndSeedGiveTheSameRun) {
  const std::uint64_t first = Run(7);
  EXPECT_EQ(Run(7), first);
  EXPECT_NE(Run(8), first) << "the seed does shape the run";
}

}  // namespace
