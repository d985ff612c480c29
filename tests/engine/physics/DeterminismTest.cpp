#include <bit>
#include <cstdint>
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

TEST_F(DeterminismTest, SameSceneAndSeedGiveTheSameRun) {
  const std::uint64_t first = Run(7);
  EXPECT_EQ(Run(7), first);
  EXPECT_NE(Run(8), first) << "the seed does shape the run";
}

}  // namespace
