/*
 * Checks how contact with the ground is found by searching linked detectors, and when an impact is
 * hard enough to raise dust. The graph tests call the collision handlers directly with hand-made
 * collisions, so links and contacts change exactly when a test says so. A table then covers the
 * dust threshold as arithmetic. The last test uses a real run, where the doll and a falling crate
 * meet the level through physics.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/props/Ground.h"
#include "gameplay/props/GroundDetector.h"
#include "gameplay/ragdoll/Doll.h"
#include "gameplay/run/GameController.h"
#include "gameplay/run/GameParticlesManager.h"
#include "gameplay/vehicles/VehiclePart.h"
#include "tests/support/EngineTest.h"
#include "tests/support/game/RunFixture.h"

namespace {

class GroundGraph : public testing_support::EngineTest {
 protected:
  // T must offer what GroundDetector does; a VehiclePart passes as one. A parent places the object
  // below it in the hierarchy, which createGDLinks later turns into links.
  template <class T = GroundDetector>
  T& Detector(const char* name, engine::GameObject* parent = nullptr) {
    engine::GameObject* object =
        engine::GameObject::Create(name, parent ? &parent->transform() : nullptr);
    return object->AddComponent<T>();
  }
  engine::GameObject& GroundPiece() {
    engine::GameObject* object = engine::GameObject::Create("groundCreate");
    object->AddComponent<Ground>();
    return *object;
  }
  static engine::Collision With(engine::GameObject& other) {
    engine::Collision c;
    // Just the other object is filled in, which is enough for the handlers these tests call.
    c.gameObject = other;
    return c;
  }
  static bool Grounded(const GroundDetector& root) {
    // A new list for every search: CheckForGrounded records the detectors it has been to, so a
    // list left over from an earlier search would not start empty.
    std::vector<const GroundDetector*> visited;
    return root.CheckForGrounded(visited);
  }
};

TEST_F(GroundGraph, ADollIsGroundedThroughItsLinkedPartsAndTheVehicleTheyTouch) {
  GroundDetector& hip = Detector("Hip");
  GroundDetector& leg = Detector("Leg", &hip.gameObject());
  GroundDetector& foot = Detector("Foot", &leg.gameObject());
  VehiclePart& seat = Detector<VehiclePart>("Seat");
  VehiclePart& wheel = Detector<VehiclePart>("Wheel", &seat.gameObject());
  // Doll and vehicle are linked separately. Nothing joins the two graphs until a contact does.
  GameController::createGDLinks(&hip.transform());
  GameController::createGDLinks(&seat.transform());
  Frames(1);
  // The hip is linked to the leg alone; the foot is reached through the leg.
  EXPECT_EQ(hip.listNext.size(), 1u);
  EXPECT_FALSE(Grounded(hip));

  engine::GameObject& ground = GroundPiece();
  foot.OnCollisionEnter(With(ground));
  // The search goes hip, leg, foot and finds the foot on the ground.
  EXPECT_TRUE(Grounded(hip));
  foot.OnCollisionExit(With(ground));
  EXPECT_FALSE(Grounded(hip));

  // Held on the vehicle: the foot touches the seat, whose wheel rolls on the ground.
  foot.OnCollisionEnter(With(seat.gameObject()));
  EXPECT_EQ(foot.colliding.get(), &seat);
  // Touching a vehicle is not enough by itself, as the vehicle has no ground contact yet. Once the
  // wheel has one, the path is hip, leg, foot, seat, wheel.
  EXPECT_FALSE(Grounded(hip));
  wheel.OnCollisionEnter(With(ground));
  EXPECT_TRUE(Grounded(hip));
  // Thrown clear, touching nothing.
  foot.OnCollisionExit(With(seat.gameObject()));
  EXPECT_FALSE(Grounded(hip));
}

TEST_F(GroundGraph, DetectorsTouchingEachOtherDoNotSearchForever) {
  GroundDetector& a = Detector("A");
  GroundDetector& b = Detector("B");
  Frames(1);
  a.OnCollisionEnter(With(b.gameObject()));
  b.OnCollisionEnter(With(a.gameObject()));
  a.AddLink(b);
  b.AddLink(a);
  a.AddLink(b);  // a link is kept once
  EXPECT_EQ(a.listNext.size(), 1u);
  std::vector<const GroundDetector*> visited;
  EXPECT_FALSE(a.CheckForGrounded(visited));
  // The pair is joined in a circle both by links and by contact. Two entries show that each
  // detector was entered once, and that is what ends the search.
  EXPECT_EQ(visited.size(), 2u);
}

TEST_F(GroundGraph, LeavingOneOfTwoGroundsCountsAsOffTheGround) {
  GroundDetector& foot = Detector("Foot");
  Frames(1);
  engine::GameObject& first = GroundPiece();
  engine::GameObject& second = GroundPiece();
  foot.OnCollisionEnter(With(first));
  foot.OnCollisionEnter(With(second));
  foot.OnCollisionExit(With(first));
  // touchGround is a flag and not a count: entering twice and leaving once clears it, even though
  // the second piece was never left. The next enter sets it again.
  EXPECT_FALSE(foot.touchGround);
  foot.OnCollisionEnter(With(second));
  EXPECT_TRUE(foot.touchGround);
}

// The sum of both speeds is cut, then compared with "at least": 65.9 becomes 65 and passes 65,
// 64.9 becomes 64 and does not. The threshold itself keeps its fraction: 81.9 becomes 81, which is
// below 81.25, while 82 passes.
TEST(GroundDust, ImpactsAreCutToWholeNumbersBeforeTheThreshold) {
  struct Case {
    float relative, body, threshold;
    bool dust;
  };
  const std::vector<Case> cases = {
      {40.0f, 25.9f, 65.0f, true},
      {40.0f, 24.9f, 65.0f, false},
      {50.0f, 31.9f, 65.0f * 1.25f, false},
      {50.0f, 32.0f, 65.0f * 1.25f, true},
      {0.0f, 0.0f, 0.0f, true},
      {std::numeric_limits<float>::quiet_NaN(), 10.0f, 1.0f, false},  // a NaN counts as 0
      {std::numeric_limits<float>::quiet_NaN(), 10.0f, 0.0f, true},
      {-0.5f, 0.0f, 0.0f, true},    // toward zero: -0.5 is cut to 0
      {1e30f, 1e30f, 65.0f, true},  // clamped, not wrapped
  };
  for (const Case& c : cases)
    EXPECT_EQ(Ground::RaisesDust(c.relative, c.body, c.threshold), c.dust)
        << c.relative + c.body << " against " << c.threshold;
}

class GroundContact : public RunFixture {};

TEST_F(GroundContact, ADollStandingOnTheLevelIsGroundedAndAHardLandingRaisesDust) {
  SetUpRun();
  run().startSimulate(0.0f);
  Frames(10);
  EXPECT_TRUE(doll().isGrounded);

  auto& effects = GameParticlesManager::instance()->instantiatedPaticles;
  // A copied number, while effects is a reference that grows with the live list.
  const auto before = effects.size();
  engine::GameObject& crate = *engine::GameObject::Create("Crate");
  crate.transform().SetPosition({60.0f, 60.0f, 0.0f});
  // Starting 60 up at 60 downward, the crate would cover 120 units in the 120 frames even without
  // gravity, enough to reach the level. At x 60 it comes down away from the doll's start.
  crate.AddComponent<engine::Rigidbody>().SetVelocity({0.0f, -60.0f, 0.0f});
  crate.AddComponent<engine::BoxCollider>(glm::vec3(2.0f, 2.0f, 1.0f));
  Frames(120);
  EXPECT_GT(effects.size(), before);
}

}  // namespace
