/*
 * Checks that transforms and physics bodies agree in both directions: moves, scaling and parent
 * changes made by code must reach colliders and bodies, and simulated motion must be written back
 * to the transforms. Many tests change a transform and then look through a ray cast, sometimes
 * with no step in between, because queries have to see the change at once. Others let bodies share
 * a hierarchy, where an enabled body keeps its own world pose while a disabled one is carried by
 * its parent. The expected numbers follow from box sizes, a gravity of -30 and a fixed step of
 * kStep.
 */
#include <cmath>

#include "engine/physics/CapsuleCollider.h"
#include "tests/engine/physics/PhysicsTest.h"

using namespace engine;
using physics_test::PhysicsTest;

namespace {

class TransformSyncTest : public PhysicsTest {
 protected:
  TransformSyncTest() { Physics::SetGravity({0.0f, -30.0f, 0.0f}); }

  // Gives the distance from the point to the first surface on its right, at z 0. A miss gives -1,
  // which no expected distance here comes near, so a lost collider fails the comparison rather
  // than passing unnoticed.
  static float DistanceRight(glm::vec2 from) {
    const auto hit = Physics::Raycast(glm::vec3(from, 0.0f), {1.0f, 0.0f, 0.0f});
    return hit ? hit->distance : -1.0f;
  }
};

TEST_F(TransformSyncTest, QueriesSeeCollidersWhereCodeHasJustMovedThem) {
  GameObject& wall = Box("wall", {10.0f, 0.0f}, {1.0f, 1.0f});
  // The wall is 1 wide around x 10, so its near face is at 9.5.
  EXPECT_NEAR(DistanceRight({0.0f, 0.0f}), 9.5f, 0.01f);
  wall.transform().SetPosition({5.0f, 0.0f, 0.0f});
  EXPECT_NEAR(DistanceRight({0.0f, 0.0f}), 4.5f, 0.01f) << "no step needed";
  // At scale 3 the half width is 1.5, and 5 - 1.5 = 3.5.
  wall.transform().SetLocalScale({3.0f, 1.0f, 1.0f});
  EXPECT_NEAR(DistanceRight({0.0f, 0.0f}), 3.5f, 0.01f) << "the shape follows the scale";
  // The quarter turn points the long side up: the ray meets the side of length 1 again, at 5 - 0.5
  // = 4.5, and the half height becomes 1.5.
  wall.transform().SetEulerAngles({0.0f, 0.0f, 90.0f});
  EXPECT_NEAR(DistanceRight({0.0f, 0.0f}), 4.5f, 0.01f) << "and the rotation";
  EXPECT_NEAR(wall.GetComponent<Collider>()->bounds().extents.y, 1.5f, 1e-4f);
}

TEST_F(TransformSyncTest, MovingABodysTransformMovesTheBodyBeforeTheNextStep) {
  Box("ground", {0.0f, -0.5f}, {40.0f, 1.0f});
  GameObject& ball = Ball("ball", {0.0f, 0.5f}, 0.5f, 1.0f);
  // Lets the ball come to rest first, so the fall measured after the move starts from about zero
  // speed.
  Steps(30);
  ball.transform().SetPosition({5.0f, 10.0f, 0.0f});
  Steps(1);
  EXPECT_NEAR(Body(ball).position().x, 5.0f, 1e-4f);
  EXPECT_NEAR(Body(ball).position().y, 10.0f, 0.1f) << "it falls from where it was put";
  // The previous pose is the place the ball was put, not where it lay before, so nothing sees it
  // sweep across the gap. One step of falling then takes 30 * 0.02 * 0.02 = 0.012 off the height.
  EXPECT_NEAR(Body(ball).previousPose().position.y, 10.0f, 1e-4f) << "the teleport";
  EXPECT_NEAR(Body(ball).currentPose().position.y, 10.0f - 30.0f * kStep * kStep, 1e-4f)
      << "then one step of falling";
}

TEST_F(TransformSyncTest, MovingAParentCarriesItsBodiesAlong) {
  GameObject& root = *GameObject::Create("doll");
  GameObject& part = *GameObject::Create("part", &root.transform());
  part.transform().SetLocalPosition({1.0f, 0.0f, 0.0f});
  part.AddComponent<Rigidbody>(RigidbodyDef{.useGravity = false});
  part.AddComponent<BoxCollider>(glm::vec3(0.5f));
  // The body has been stepped at its old place before the parent moves, so the change must reach a
  // body already in the simulation.
  Steps(2);
  root.transform().SetPosition({20.0f, 5.0f, 0.0f});
  root.transform().SetEulerAngles({0.0f, 0.0f, 90.0f});
  Steps(1);
  // The local offset (1, 0) turned by 90 degrees becomes (0, 1); added to (20, 5) it gives (20,
  // 6).
  EXPECT_NEAR(Body(part).position().x, 20.0f, 1e-3f);
  EXPECT_NEAR(Body(part).position().y, 6.0f, 1e-3f);
  EXPECT_NEAR(Body(part).rotation(), 90.0f, 1e-3f);
}

TEST_F(TransformSyncTest, ScaleChangesRebuildShapesAndKeepTheMass) {
  // Without gravity the box stays at y 0, in the path of the ray used below.
  Physics::SetGravity(glm::vec3(0.0f));
  GameObject& box = Box("box", {10.0f, 0.0f}, {1.0f, 1.0f}, 2.0f);
  const float inertia = Body(box).inertia();
  // A box has inertia m * (w * w + h * h) / 12, here 2 * 2 / 12 = 0.333. Doubling both sides at
  // the same mass gives 2 * 8 / 12 = 1.333, the factor of 4 checked after the step.
  EXPECT_NEAR(inertia, 2.0f * (1.0f + 1.0f) / 12.0f, 1e-3f);
  box.transform().SetLocalScale(glm::vec3(2.0f));
  Steps(1);
  EXPECT_FLOAT_EQ(Body(box).mass(), 2.0f);
  EXPECT_NEAR(Body(box).inertia(), inertia * 4.0f, 1e-3f);
  EXPECT_NEAR(DistanceRight({0.0f, 0.0f}), 9.0f, 0.01f);
  Body(box).AddForce({4.0f, 0.0f, 0.0f}, ForceMode::Impulse);
  // 4 / 2 = 2. Had the mass grown with the area, to 8, the speed would be 0.5.
  EXPECT_NEAR(Body(box).velocity().x, 2.0f, 1e-4f) << "the given mass, not the bigger area";
}

TEST_F(TransformSyncTest, ColliderBelongsToTheNearestBodyUpItsHierarchy) {
  Physics::SetGravity(glm::vec3(0.0f));
  GameObject& root = *GameObject::Create("root");
  root.AddComponent<Rigidbody>();
  GameObject& middle = *GameObject::Create("middle", &root.transform());
  middle.transform().SetLocalPosition({2.0f, 0.0f, 0.0f});
  GameObject& leaf = *GameObject::Create("leaf", &middle.transform());
  leaf.transform().SetLocalPosition({1.0f, 0.0f, 0.0f});
  Collider& collider = leaf.AddComponent<CapsuleCollider>(0.25f, 1.0f);
  // There is no body on the leaf or on the middle object, so the search ends at the root. The
  // offsets 2 and 1 add up to the 3 checked next.
  EXPECT_EQ(collider.attachedRigidbody(), &Body(root));
  EXPECT_NEAR(Body(root).worldCenterOfMass().x, 3.0f, 1e-4f) << "the shape is 3 units out";

  // A body added between the two takes the collider over at once: no step runs before the checks,
  // and the root's centre of mass falls back to its own origin.
  Rigidbody& middleBody = middle.AddComponent<Rigidbody>();
  EXPECT_EQ(collider.attachedRigidbody(), &middleBody);
  EXPECT_NEAR(Body(root).worldCenterOfMass().x, 0.0f, 1e-4f) << "the root has no shape now";

  Object::Destroy(&middleBody);
  // The collider's return to the root is looked at only after a step, so the test promises nothing
  // about the moment right after Destroy.
  Steps(1);
  EXPECT_EQ(collider.attachedRigidbody(), &Body(root));
}

TEST_F(TransformSyncTest, StaticColliderWithoutBodyReportsNone) {
  GameObject& wall = Box("wall", {0.0f, 0.0f}, {1.0f, 1.0f});
  EXPECT_EQ(wall.GetComponent<Collider>()->attachedRigidbody(), nullptr);
}

TEST_F(TransformSyncTest, ChildBodyKeepsItsOwnPoseWhenItsParentBodyMoves) {
  GameObject& parent = Box("parent", {0.0f, 0.0f}, {1.0f, 1.0f}, 1.0f);
  GameObject& child = *GameObject::Create("child", &parent.transform());
  child.transform().SetLocalPosition({3.0f, 0.0f, 0.0f});
  child.AddComponent<Rigidbody>(RigidbodyDef{.useGravity = false});
  child.AddComponent<BoxCollider>(glm::vec3(1.0f));
  // 20 steps are 0.4 s, a fall of about 2.4 for the parent. The child's local position must change
  // by the same amount the other way for it to stay where it is in the world.
  Steps(20);
  EXPECT_LT(parent.transform().position().y, -1.0f) << "the parent falls";
  EXPECT_NEAR(child.transform().position().y, 0.0f, 1e-4f) << "the floating child does not";
  EXPECT_NEAR(child.transform().position().x, 3.0f, 1e-4f);
}

TEST_F(TransformSyncTest, BodiesMovedToAnotherParentBetweenStepsKeepTheirOwnPoses) {
  GameObject& faller = Box("faller", {0.0f, 0.0f}, {1.0f, 1.0f}, 1.0f);
  GameObject& floater = Box("floater", {4.0f, 0.0f}, {1.0f, 1.0f}, 1.0f);
  Body(floater).SetUseGravity(false);
  Steps(5);
  // The floater goes under the falling body, then the falling body under the floater.
  floater.transform().SetParent(&faller.transform());
  Steps(10);
  EXPECT_NEAR(floater.transform().position().y, 0.0f, 1e-4f) << "it does not fall with it";
  EXPECT_NEAR(floater.transform().position().x, 4.0f, 1e-4f);
  // Detached first, because putting the faller under the floater while the floater is still its
  // child would close a loop in the hierarchy.
  floater.transform().SetParent(nullptr);
  faller.transform().SetParent(&floater.transform());
  const float before = faller.transform().position().y;
  Steps(10);
  // After 15 steps the body falls at 15 * 0.6 = 9 units per second, so ten more steps cover at
  // least 1.8. A speed lost with the change of parent would show up here.
  EXPECT_LT(faller.transform().position().y, before - 0.5f) << "it still falls";
  EXPECT_NEAR(faller.transform().position().y, Body(faller).position().y, 1e-4f);
  EXPECT_NEAR(floater.transform().position().y, 0.0f, 1e-4f);
}

TEST_F(TransformSyncTest, ADisabledBodyUnderAMovingBodyIsWhereItsTransformIsWhenEnabled) {
  GameObject& parent = Box("parent", {0.0f, 0.0f}, {1.0f, 1.0f}, 1.0f);
  GameObject& child = Box("child", {3.0f, 0.0f}, {1.0f, 1.0f}, 1.0f);
  child.transform().SetParent(&parent.transform());
  Body(child).SetUseGravity(false);
  // Once disabled, the body no longer holds its transform in place, so the child moves with its
  // parent like a plain object.
  Body(child).SetEnabled(false);
  Steps(20);
  const glm::vec3 carried = child.transform().position();
  EXPECT_LT(carried.y, -1.0f) << "carried down by its parent";
  Body(child).SetEnabled(true);
  // Brings the body to the carried transform without a step, so the positions compared are not
  // mixed with new motion.
  Physics::SyncTransforms();
  EXPECT_NEAR(Body(child).position().y, carried.y, 1e-4f);
  EXPECT_NEAR(Body(child).position().x, carried.x, 1e-4f);
}

TEST_F(TransformSyncTest, CollidersMovedWithAnObjectWithoutPhysicsAreSeenWhereTheyAreNow) {
  GameObject& holder = *GameObject::Create("holder");
  GameObject& wall = *GameObject::Create("wall", &holder.transform());
  wall.transform().SetLocalPosition({10.0f, 0.0f, 0.0f});
  wall.AddComponent<BoxCollider>(glm::vec3(1.0f));
  EXPECT_NEAR(DistanceRight({0.0f, 0.0f}), 9.5f, 0.01f);
  GameObject& decor = *GameObject::Create("decor");  // moves without physics, then the holder
  decor.transform().SetPosition({3.0f, 0.0f, 0.0f});
  // Moving an unrelated object must leave the wall's answer as it was.
  EXPECT_NEAR(DistanceRight({0.0f, 0.0f}), 9.5f, 0.01f);
  // The wall's own local position is untouched: -4 + 10 = 6, less half a width, is 5.5.
  holder.transform().SetPosition({-4.0f, 0.0f, 0.0f});
  EXPECT_NEAR(DistanceRight({0.0f, 0.0f}), 5.5f, 0.01f) << "carried by its parent";
  // Passing false keeps the local position (10, 0) rather than the world one, so the wall jumps to
  // 3 + 10 = 13 and its face to 12.5.
  wall.transform().SetParent(&decor.transform(), false);
  EXPECT_NEAR(DistanceRight({0.0f, 0.0f}), 12.5f, 0.01f) << "moved under another parent";
  Steps(1);
  decor.transform().SetPosition({0.0f, 0.0f, 0.0f});
  EXPECT_NEAR(DistanceRight({0.0f, 0.0f}), 9.5f, 0.01f) << "its new parent moved after a step";
}

TEST_F(TransformSyncTest, EveryBodyIsWrittenBackAfterBodiesComeGoAndChangeParents) {
  GameObject& a = Box("a", {0.0f, 0.0f}, {1.0f, 1.0f}, 1.0f);
  GameObject& b = Box("b", {5.0f, 0.0f}, {1.0f, 1.0f}, 1.0f);
  // True when body and transform agree in x and y. A body left out of the write-back would fall
  // while its transform stood still, and the two would part.
  auto follows = [](GameObject& o) {
    const glm::vec3 body = Body(o).position(), shown = o.transform().position();
    return std::abs(body.x - shown.x) < 1e-4f && std::abs(body.y - shown.y) < 1e-4f;
  };
  Steps(2);
  GameObject& c = Box("c", {10.0f, 0.0f}, {1.0f, 1.0f}, 1.0f);  // comes
  Object::Destroy(&b);                                          // goes
  // From rest the new body drops 0.012 * (1 + 2 + 3) = 0.072 in three steps, just past the 0.05
  // asked for.
  Steps(3);
  EXPECT_TRUE(follows(a));
  EXPECT_TRUE(follows(c));
  EXPECT_LT(c.transform().position().y, -0.05f) << "the new body falls";

  c.transform().SetParent(&a.transform());  // under another body, which then rests
  Body(a).SetEnabled(false);
  const glm::vec3 parked = a.transform().position();
  Steps(3);
  // Compared exactly: nothing may write to this transform while its body is off, not even a
  // rounding difference.
  EXPECT_EQ(a.transform().position(), parked) << "a disabled body's transform stays";
  EXPECT_TRUE(follows(c));
  // The child started later and is still above its parent when they are joined: a has fallen 0.012
  // * 15 = 0.18 in five steps. After its own six steps c is at about -0.252, below the limit of
  // -0.23.
  EXPECT_LT(c.transform().position().y, parked.y - 0.05f) << "its child falls on";

  Body(a).SetEnabled(true);
  Object::Destroy(&c);
  // Even if the body starts again from rest, three steps give a drop of 0.072, enough for the last
  // check.
  Steps(3);
  EXPECT_TRUE(follows(a));
  EXPECT_LT(a.transform().position().y, parked.y - 0.05f);
}

// Moves a kinematic paddle 0.5 units right and turns it 2 degrees every fixed step.
class Paddle : public Component {
 public:
  void FixedUpdate() override {
    Rigidbody& body = *gameObject().GetComponent<Rigidbody>();
    // Asked for relative to the body's present position, so the moves add up from step to step;
    // one request covers one step and has to be made again in the next.
    body.MovePosition(body.position() + glm::vec3(0.5f, 0.0f, 0.0f));
    body.MoveRotation(body.rotation() + 2.0f);
  }
};

TEST_F(TransformSyncTest, KinematicMovePositionPushesWhatIsInTheWay) {
  Physics::SetGravity(glm::vec3(0.0f));
  GameObject& paddle = Box("paddle", {0.0f, 0.0f}, {1.0f, 4.0f}, 1.0f);
  // Kinematic, so neither the ball nor gravity alters its path, and the totals after ten steps are
  // exact multiples of one move.
  Body(paddle).SetKinematic(true);
  paddle.AddComponent<Paddle>();
  // The gap between the paddle's face at 0.5 and the ball's edge at 2.5 is 2, about four moves, so
  // the ball is hit well before the ten steps are over.
  GameObject& ball = Ball("ball", {3.0f, 0.0f}, 0.5f, 1.0f);
  Steps(10);
  EXPECT_NEAR(Body(paddle).position().x, 5.0f, 1e-3f) << "ten moves of 0.5";
  EXPECT_NEAR(Body(paddle).rotation(), 20.0f, 1e-2f) << "ten turns of 2 degrees";
  EXPECT_EQ(Body(paddle).velocity(), glm::vec3(0.0f)) << "no drift between moves";
  EXPECT_EQ(Body(paddle).angularVelocity(), 0.0f);
  EXPECT_GT(Body(ball).velocity().x, 20.0f) << "pushed at the paddle's 25 units per second";
  // The paddle ends with its centre at 5 and a half width of 0.5, so a ball beyond 5.5 is ahead of
  // it and has not been passed through.
  EXPECT_GT(Body(ball).position().x, 5.5f);
}

TEST_F(TransformSyncTest, InterpolatedPoseLiesBetweenTheLastTwoSteps) {
  Physics::SetGravity(glm::vec3(0.0f));
  GameObject& ball = Ball("ball", {0.0f, 0.0f}, 0.5f, 1.0f);
  Body(ball).SetVelocity({10.0f, 0.0f, 0.0f});
  Steps(3);
  glm::vec2 position;
  float angle = 0.0f;
  ASSERT_TRUE(Body(ball).GetInterpolatedPose(0.25f, position, angle));
  // A quarter of one step's travel, 0.25 * 10 * 0.02 = 0.05, past the older pose.
  EXPECT_NEAR(position.x, Body(ball).previousPose().position.x + 0.25f * 10.0f * kStep, 1e-4f);
  ball.transform().SetPosition({50.0f, 0.0f, 0.0f});
  // Refused right after the move, before a step: blending would show the ball somewhere on the way
  // to x 50, where it never was.
  EXPECT_FALSE(Body(ball).GetInterpolatedPose(0.25f, position, angle)) << "just teleported";
}

}  // namespace
