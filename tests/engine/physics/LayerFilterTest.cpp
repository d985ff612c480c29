/*
 * Checks that object layers, the layer matrix and per-collider ignores decide which bodies touch
 * and what queries return. The fixture sets gravity and names two layers; the contact tests then
 * place objects with the PhysicsTest helpers, advance time with Steps and read a ContactLog or a
 * body's height. An unblocked ball keeps falling, so its final height separates passing through
 * from landing. The query test takes no steps and hands masks straight to Raycast and
 * OverlapCircle.
 */
#include <ostream>

#include "engine/core/Layers.h"
#include "tests/engine/physics/PhysicsTest.h"

using namespace engine;
using physics_test::ContactLog;
using physics_test::PhysicsTest;

namespace {

constexpr int kPlayer = 8;
constexpr int kVehicle = 9;

class LayerFilterTest : public PhysicsTest {
 protected:
  LayerFilterTest() {
    // From rest a body falls about 15 * t * t units under this gravity, and the step counts in the
    // tests depend on that.
    Physics::SetGravity({0.0f, -30.0f, 0.0f});
    Layers::SetName(kPlayer, "Player1");
    Layers::SetName(kVehicle, "Vehicle1");
  }
  ~LayerFilterTest() override {
    Layers::SetName(kPlayer, "");
    Layers::SetName(kVehicle, "");
  }
};

struct MatrixCase {
  int ballLayer;
  int groundLayer;
  bool ignoreLayers;  // Player1 against Vehicle1
  bool lands;
  // GoogleTest prints the parameter through this operator, so a failing case shows its layers
  // instead of raw bytes.
  friend std::ostream& operator<<(std::ostream& os, const MatrixCase& c) {
    return os << "ball " << c.ballLayer << " ground " << c.groundLayer
              << (c.ignoreLayers ? " ignored" : "");
  }
};

class LayerMatrixTest : public LayerFilterTest, public ::testing::WithParamInterface<MatrixCase> {};

TEST_P(LayerMatrixTest, MatrixDecidesWhetherLayersTouch) {
  const MatrixCase c = GetParam();
  if (c.ignoreLayers) Physics::IgnoreLayerCollision(kPlayer, kVehicle);
  GameObject& ground = Box("ground", {0.0f, -0.5f}, {20.0f, 1.0f});
  ground.SetLayer(c.groundLayer);
  GameObject& ball = *GameObject::Create("ball");
  // The ball gets its layer before its collider, the ground after, so both orders are exercised.
  ball.SetLayer(c.ballLayer);
  ball.transform().SetPosition({0.0f, 2.0f, 0.0f});
  ball.AddComponent<Rigidbody>();
  ball.AddComponent<CircleCollider>(0.5f);
  auto& log = ball.AddComponent<ContactLog>();
  // The ball's centre drops from 2 to 0.5 before contact: 1.5 units, about 0.32 s or 16 steps.
  // Over all 40 steps an unblocked ball falls about 9.6 units, far below 0.
  Steps(40);
  EXPECT_EQ(log.enters, c.lands ? 1 : 0);
  EXPECT_EQ(Body(ball).position().y > 0.0f, c.lands);
  EXPECT_EQ(Physics::GetIgnoreLayerCollision(kPlayer, kVehicle), c.ignoreLayers);
  // Swapped arguments: an ignore set once must hold in both directions.
  EXPECT_EQ(Physics::GetIgnoreLayerCollision(kVehicle, kPlayer), c.ignoreLayers);
}

// The last two cases ignore the pair yet still land, because the ball meets layer 0 or its own
// layer.
INSTANTIATE_TEST_SUITE_P(Pairs, LayerMatrixTest,
                         ::testing::Values(MatrixCase{kPlayer, kVehicle, false, true},
                                           MatrixCase{kPlayer, kVehicle, true, false},
                                           MatrixCase{kVehicle, kPlayer, true, false},
                                           MatrixCase{kPlayer, 0, true, true},
                                           MatrixCase{kPlayer, kPlayer, true, true}));

TEST_F(LayerFilterTest, ChangingTheMatrixOrALayerWhileTouchingEndsTheContact) {
  GameObject& ground = Box("ground", {0.0f, -0.5f}, {20.0f, 1.0f});
  ground.SetLayer(kVehicle);
  // The ball stays on layer 0, which the first matrix calls below name.
  GameObject& ball = Ball("ball", {0.0f, 0.6f}, 0.5f, 1.0f);
  auto& log = ball.AddComponent<ContactLog>();
  Steps(10);
  ASSERT_EQ(log.enters, 1);

  Physics::IgnoreLayerCollision(0, kVehicle);
  Steps(2);
  EXPECT_EQ(log.exits, 1) << "refiltered at once";
  // Two steps from rest sink the ball only about 0.04 units, so it still overlaps the ground and a
  // second enter can follow.
  Physics::IgnoreLayerCollision(0, kVehicle, false);
  Steps(3);
  EXPECT_EQ(log.enters, 2) << "and back";

  ball.SetLayer(kPlayer);
  Physics::IgnoreLayerCollision(kPlayer, kVehicle);
  Steps(30);
  EXPECT_EQ(log.exits, 2);
  EXPECT_LT(Body(ball).position().y, 0.0f);
}

TEST_F(LayerFilterTest, IgnoringAPairOfCollidersStopsOnlyThatPair) {
  GameObject& upper = Box("upper", {0.0f, -0.5f}, {20.0f, 1.0f});
  Box("lower", {0.0f, -10.5f}, {20.0f, 1.0f});
  GameObject& ball = Ball("ball", {0.0f, 2.0f}, 0.5f, 1.0f);
  GameObject& other = Ball("other", {5.0f, 2.0f}, 0.5f, 1.0f);
  Collider& ballCollider = *ball.GetComponent<Collider>();
  Collider& upperCollider = *upper.GetComponent<Collider>();
  Physics::IgnoreCollision(ballCollider, upperCollider);
  EXPECT_TRUE(Physics::GetIgnoreCollision(upperCollider, ballCollider));
  EXPECT_FALSE(Physics::GetIgnoreCollision(*other.GetComponent<Collider>(), upperCollider));
  auto& log = ball.AddComponent<ContactLog>();
  // Reaching the lower box takes an 11.5 unit fall, about 0.88 s or 44 of these 60 steps.
  Steps(60);
  EXPECT_NEAR(Body(ball).position().y, -9.5f, 0.05f) << "through the upper ground onto the lower";
  EXPECT_NEAR(Body(other).position().y, 0.5f, 0.05f) << "the other ball still lands on it";
  // Comparing the whole list also proves that the upper box never produced an enter or exit.
  EXPECT_EQ(log.order, (std::vector<std::string>{"enter:lower"}));

  Physics::IgnoreCollision(ballCollider, upperCollider, false);
  EXPECT_FALSE(Physics::GetIgnoreCollision(ballCollider, upperCollider));
}

TEST_F(LayerFilterTest, LayerMasksAndTheMatrixMaskChooseWhatQueriesSee) {
  GameObject& vehicle = Box("vehicle", {5.0f, 0.0f}, {1.0f, 1.0f});
  vehicle.SetLayer(kVehicle);
  GameObject& player = Box("player", {10.0f, 0.0f}, {1.0f, 1.0f});
  player.SetLayer(kPlayer);
  const glm::vec3 origin(0.0f), right(1.0f, 0.0f, 0.0f);

  auto hit = Physics::Raycast(origin, right);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->gameObject().name(), "vehicle");
  hit = Physics::Raycast(origin, right, Physics::kInfinity, Layers::GetMask({"Player1"}));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->gameObject().name(), "player");

  // A query with the collision mask of Player1 skips the layers Player1 ignores.
  Physics::IgnoreLayerCollision(kPlayer, kVehicle);
  EXPECT_EQ(Physics::GetLayerCollisionMask(kPlayer) & (1u << kVehicle), 0u);
  hit =
      Physics::Raycast(origin, right, Physics::kInfinity, Physics::GetLayerCollisionMask(kPlayer));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->gameObject().name(), "player");
  // The circle spans x 4 to 6, where only the vehicle lies, so an empty result comes from the
  // mask.
  EXPECT_TRUE(
      Physics::OverlapCircle({5.0f, 0.0f, 0.0f}, 1.0f, Physics::GetLayerCollisionMask(kPlayer))
          .empty());
}

}  // namespace
