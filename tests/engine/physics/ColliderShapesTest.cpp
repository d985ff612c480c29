/*
 * Builds colliders through the engine's own components and judges them by what the simulation then
 * does with them. Bounds are checked against a ray cast at the same shape, while bounce and
 * friction are measured from the motion of bodies on a ground box whose top is at y 0. The
 * parameterised tests take their inputs and the expected result from one row of a table, so a new
 * rule or shape is mostly a new row. The ContactLog on a body tells when it landed or left, and
 * setup has to be complete before the first Steps call.
 */
#include <cmath>
#include <ostream>
#include <vector>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PolygonCollider.h"
#include "tests/engine/physics/PhysicsTest.h"

using namespace engine;
using physics_test::ContactLog;
using physics_test::PhysicsTest;

namespace {

// Corners run counter-clockwise from (radius, 0). With 20 corners they are 18 degrees apart, and
// corner 15 points straight down.
std::vector<glm::vec2> RegularPolygon(int corners, float radius) {
  std::vector<glm::vec2> points;
  for (int i = 0; i < corners; ++i) {
    const float a = 2.0f * 3.14159265f * static_cast<float>(i) / static_cast<float>(corners);
    points.emplace_back(radius * std::cos(a), radius * std::sin(a));
  }
  return points;
}

class ColliderShapesTest : public PhysicsTest {
 protected:
  // Each test gets a fresh fixture, so this gravity is set again every time. The friction test
  // repeats the 30 in its stopping distance, so change both together.
  ColliderShapesTest() { Physics::SetGravity({0.0f, -30.0f, 0.0f}); }
};

enum class Shape { Box, Circle, Capsule, Polygon };

struct BoundsCase {
  Shape shape;
  glm::vec3 scale;
  float angle;
  glm::vec2 extents;
  float rayOffset = 0.0f;  // from the bounds' centre, to where the shape reaches its right edge
  friend std::ostream& operator<<(std::ostream& os, const BoundsCase& c) {
    // Indexed by the value of Shape, so the names must stay in the enum's order.
    constexpr const char* kNames[] = {"box", "circle", "capsule", "polygon"};
    return os << kNames[static_cast<int>(c.shape)] << " scale " << c.scale.x << "," << c.scale.y
              << " angle " << c.angle;
  }
};

class ShapeBoundsTest : public ColliderShapesTest,
                        public ::testing::WithParamInterface<BoundsCase> {};

TEST_P(ShapeBoundsTest, ShapesFollowScaleAndRotation) {
  const BoundsCase c = GetParam();
  GameObject& o = *GameObject::Create("shape");
  o.transform().SetPosition({3.0f, 4.0f, 0.0f});
  o.transform().SetLocalScale(c.scale);
  o.transform().SetEulerAngles({0.0f, 0.0f, c.angle});
  Collider* collider = nullptr;
  switch (c.shape) {
    case Shape::Box:
      collider = &o.AddComponent<BoxCollider>(glm::vec3(2.0f, 1.0f, 1.0f));
      break;
    case Shape::Circle:
      collider = &o.AddComponent<CircleCollider>(0.5f);
      break;
    case Shape::Capsule:
      collider = &o.AddComponent<CapsuleCollider>(0.5f, 3.0f);
      break;
    case Shape::Polygon:
      // Concave: the corner at (0, 0) cuts a notch into the left side. The right side is one
      // straight edge from (1, -1) to (0, 2), which is the one the ray meets.
      collider = &o.AddComponent<PolygonCollider>(
          std::vector<glm::vec2>{{-1.0f, -1.0f}, {1.0f, -1.0f}, {0.0f, 2.0f}, {0.0f, 0.0f}});
      break;
  }
  const Bounds bounds = collider->bounds();
  EXPECT_NEAR(bounds.extents.x, c.extents.x, 1e-3f);
  EXPECT_NEAR(bounds.extents.y, c.extents.y, 1e-3f);
  // The physics shape agrees: a ray from the right stops at (about) the bounds' right edge.
  const auto hit =
      Physics::Raycast({20.0f, bounds.center.y + c.rayOffset, 0.0f}, {-1.0f, 0.0f, 0.0f});
  ASSERT_TRUE(hit);
  // Only the polygon's tip at y -1 reaches the right edge. Its local centre is at y 0.5, so an
  // offset of -1.4 casts at y -0.9, where the slanted edge lies at x 0.967. That is 0.033 short of
  // the bounds, hence the wider tolerance for offset rays.
  EXPECT_NEAR(hit->point.x, bounds.max().x, c.rayOffset != 0.0f ? 0.05f : 0.02f);
}

// Extents are half sizes and stay positive under a mirroring scale. The circle takes the larger
// axis scale (0.5 x 2 = 1), while the capsule's x scale widens its radius but leaves its half
// height at 1.5. Mirroring the polygon in y puts its wide end on top, so the ray offset changes
// sign too.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeBoundsTest,
    ::testing::Values(BoundsCase{Shape::Box, {1, 1, 1}, 0.0f, {1.0f, 0.5f}},
                      BoundsCase{Shape::Box, {2, 3, 1}, 0.0f, {2.0f, 1.5f}},
                      BoundsCase{Shape::Box, {1, 1, 1}, 90.0f, {0.5f, 1.0f}},
                      BoundsCase{Shape::Box, {-1, 1, 1}, 0.0f, {1.0f, 0.5f}},
                      BoundsCase{Shape::Circle, {2, 1, 1}, 0.0f, {1.0f, 1.0f}},
                      BoundsCase{Shape::Capsule, {1, 1, 1}, 0.0f, {0.5f, 1.5f}},
                      BoundsCase{Shape::Capsule, {2, 1, 1}, 0.0f, {1.0f, 1.5f}},
                      BoundsCase{Shape::Capsule, {1, 1, 1}, 90.0f, {1.5f, 0.5f}},
                      BoundsCase{Shape::Polygon, {1, 1, 1}, 0.0f, {1.0f, 1.5f}, -1.4f},
                      BoundsCase{Shape::Polygon, {1, -1, 1}, 0.0f, {1.0f, 1.5f}, 1.4f}));

// However many pieces the polygon is made of, landing must count one enter and a ray through it
// one hit. The wheel may rest on a corner (height 1) or on a flat side (about 0.988); the
// tolerance takes both.
TEST_F(ColliderShapesTest, PolygonOfManyCornersIsOneColliderAndRests) {
  Box("ground", {0.0f, -0.5f}, {20.0f, 1.0f});
  GameObject& wheel = *GameObject::Create("wheel");
  wheel.transform().SetPosition({0.0f, 3.0f, 0.0f});
  wheel.AddComponent<Rigidbody>();
  wheel.AddComponent<PolygonCollider>(RegularPolygon(20, 1.0f));
  auto& log = wheel.AddComponent<ContactLog>();
  Steps(80);
  EXPECT_EQ(log.enters, 1);
  EXPECT_EQ(
      Physics::RaycastAll({-5.0f, wheel.transform().position().y, 0.0f}, {1.0f, 0.0f, 0.0f}).size(),
      1u);
  EXPECT_NEAR(wheel.transform().position().y, 1.0f, 0.05f);
}

// The three points lie on one line. The ball dropped over them must fall past, and the log must
// name the object as well as the reason.
TEST_F(ColliderShapesTest, PolygonWithoutAreaMakesNoShapeAndSaysSo) {
  GameObject& flat = *GameObject::Create("flat");
  flat.AddComponent<PolygonCollider>(
      std::vector<glm::vec2>{{-1.0f, 0.0f}, {0.0f, 0.0f}, {1.0f, 0.0f}});
  GameObject& ball = Ball("ball", {0.0f, 2.0f}, 0.25f, 1.0f);
  Steps(30);
  EXPECT_LT(Body(ball).position().y, -1.0f) << "nothing to land on";
  EXPECT_TRUE(log_.Contains("flat"));
  EXPECT_TRUE(log_.Contains("no area"));
}

struct BounceCase {
  float bounciness;
  PhysicsMaterialCombine combine;
  float expected;  // the share of the impact speed kept
  friend std::ostream& operator<<(std::ostream& os, const BounceCase& c) {
    return os << "bounciness " << c.bounciness << " rule " << static_cast<int>(c.combine);
  }
};

class BounceTest : public ColliderShapesTest, public ::testing::WithParamInterface<BounceCase> {};

TEST_P(BounceTest, BouncinessCombinesByTheRuleOfHigherPriority) {
  const BounceCase c = GetParam();
  GameObject& ground = Box("ground", {0.0f, -0.5f}, {20.0f, 1.0f});
  ground.GetComponent<Collider>()->SetMaterial({.bounciness = 0.0f});
  GameObject& ball = Ball("ball", {0.0f, 10.5f}, 0.5f, 1.0f);
  ball.GetComponent<Collider>()->SetMaterial(
      {.bounciness = c.bounciness, .bounceCombine = c.combine});
  auto& log = ball.AddComponent<ContactLog>();
  float rebound = 0.0f;
  // Ends when the ball leaves the ground; with no bounce it never does, and the step limit ends
  // the loop. Falling speeds are negative, so the maximum stays 0 until the ball moves up.
  for (int i = 0; i < 80 && log.exits == 0; ++i) {
    Steps(1);
    rebound = std::max(rebound, Body(ball).velocity().y);
  }
  ASSERT_EQ(log.enters, 1);
  const float impact = log.collisionEnters[0].relativeVelocity.y;
  EXPECT_NEAR(rebound / impact, c.expected, 0.05f);
}

// The ground has bounciness 0 and sets no rule of its own, so the ball's rule shows in each
// result: the average of 0.8 and 0 is 0.4, the maximum 0.8, the minimum and the product 0.
INSTANTIATE_TEST_SUITE_P(Rules, BounceTest,
                         ::testing::Values(BounceCase{0.8f, PhysicsMaterialCombine::Average, 0.4f},
                                           BounceCase{0.8f, PhysicsMaterialCombine::Maximum, 0.8f},
                                           BounceCase{0.8f, PhysicsMaterialCombine::Minimum, 0.0f},
                                           BounceCase{0.8f, PhysicsMaterialCombine::Multiply,
                                                      0.0f}));

struct FrictionCase {
  float boxFriction, groundFriction;
  PhysicsMaterialCombine combine;
  float coefficient;  // what the pair slides with
};

class FrictionTest : public ColliderShapesTest,
                     public ::testing::WithParamInterface<FrictionCase> {};

TEST_P(FrictionTest, SlidingDistanceFollowsTheCombinedFriction) {
  const FrictionCase c = GetParam();
  GameObject& ground = Box("ground", {0.0f, -0.5f}, {200.0f, 1.0f});
  ground.GetComponent<Collider>()->SetMaterial({.friction = c.groundFriction});
  GameObject& box = Box("box", {0.0f, 0.5f}, {1.0f, 1.0f}, 1.0f);
  box.GetComponent<Collider>()->SetMaterial(
      {.friction = c.boxFriction, .frictionCombine = c.combine});
  // Lets the contact form first, so that friction acts from the start of the slide.
  Steps(5);
  Body(box).SetVelocity({12.0f, 0.0f, 0.0f});
  Steps(150);
  // Stopping distance v² / (2 x coefficient x gravity): 144 / (2 x 0.4 x 30) = 6 units, and 12 for
  // a coefficient of 0.2. The box starts at x 0, so its position is the distance.
  const float expected = 12.0f * 12.0f / (2.0f * c.coefficient * 30.0f);
  EXPECT_NEAR(Body(box).position().x, expected, expected * 0.1f);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, FrictionTest,
    ::testing::Values(FrictionCase{0.2f, 0.6f, PhysicsMaterialCombine::Average, 0.4f},
                      FrictionCase{0.2f, 0.6f, PhysicsMaterialCombine::Minimum, 0.2f},
                      FrictionCase{0.5f, 0.6f, PhysicsMaterialCombine::Multiply, 0.3f}));

}  // namespace
