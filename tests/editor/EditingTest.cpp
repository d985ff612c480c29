/*
 * Checks how map objects are placed, marked as overlapping, chosen, dragged, copied, deleted,
 * resized, turned and started for play. The fixture opens an empty map in the editor scene before
 * a test body runs, and the tests reach that map through maps() and the pointer handling through
 * handler(). Some tests press and drag through the pointer source. The resize and rotate tests
 * fill in the tool's fields and call OnDrag themselves, with no pointer involved. State that is
 * worked out per frame needs a Frames call between a change and its check.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "editor/MapFiles.h"
#include "editor/ResizeArrows.h"
#include "editor/RotateCircles.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Input.h"
#include "engine/ui/PointerEventData.h"
#include "foundation/catalogue/ObjectKinds.h"
#include "gameplay/traps/Saw.h"
#include "tests/editor/EditorTest.h"

namespace {

using DataClasses::Type;

class EditingTest : public EditorTest {
 protected:
  EditingTest() { OpenNewMap("Test map"); }

  // The EditedObjectInfo sits on a child of the placed object, so position, scale and angle are
  // read from the parent. Reading the holder's own local values would miss what Place and the
  // tools change.
  static glm::vec3 RootPosition(const EditedObjectInfo& info) {
    return info.transform().parent()->position();
  }
  static engine::Transform& Root(const EditedObjectInfo& info) {
    return *info.transform().parent();
  }
};

TEST_F(EditingTest, TheEditorOpensANewEmptyMapForEditing) {
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "editor");
  EXPECT_EQ(maps().currentMap.name, "Test map");
  EXPECT_TRUE(maps().isEditor);
  EXPECT_TRUE(maps().PlacedObjects().empty());
  EXPECT_FALSE(handler().Holding());
}

TEST_F(EditingTest, ThePaletteShowsTheKindsThatStandInTypeOrderAndATapPlacesOne) {
  // A cell's child index equals the numeric value of its Type, which is what lets the casts below
  // pick a cell. A new Type therefore needs its cell at the matching place.
  const engine::Transform* cells =
      engine::GameObject::Find("EditorCanvas")->transform().FindDeep("Cells");
  ASSERT_NE(cells, nullptr);
  ASSERT_EQ(cells->childCount(), DataClasses::IObjectsByType::kTypeCount);
  for (const Type shown :
       {Type::Ground, Type::Ramp, Type::BrickWall, Type::Saw, Type::BounceBall, Type::BladeTurret,
        Type::ArrowTurret, Type::Boxing, Type::Pistol, Type::Steam, Type::SawPendulum,
        Type::LazerTurret, Type::SpringTrap, Type::BearTrap, Type::TNT})
    EXPECT_TRUE(cells->GetChild(static_cast<int>(shown))->gameObject().activeSelf())
        << DataClasses::TypeName(shown);
  // These two cells follow the catalogue: a cell is active exactly when ObjectKinds knows a kind
  // of that name, so registering the kind is enough to turn the expectation round.
  for (const Type hidden : {Type::BigFan, Type::SpeedUp})
    EXPECT_EQ(cells->GetChild(static_cast<int>(hidden))->gameObject().activeSelf(),
              ObjectKinds::Find(DataClasses::TypeName(hidden)) != nullptr)
        << DataClasses::TypeName(hidden);

  TapObject(cells->GetChild(static_cast<int>(Type::Saw)));
  ASSERT_EQ(maps().PlacedObjects().size(), 1u);
  EditedObjectInfo& placed = *maps().PlacedObjects().front();
  EXPECT_EQ(placed.type, Type::Saw);
  // A tapped kind is placed at the camera's x, so it appears in the middle of the view across the
  // screen.
  const glm::vec3 camera = engine::Camera::main()->transform().position();
  EXPECT_FLOAT_EQ(placed.transform().parent()->position().x, camera.x);
  EXPECT_FALSE(placed.onChosenned) << "a placed object is not chosen";
}

// Two placed boxes of 4 by 4 units; the rule is recomputed every frame.
TEST_F(EditingTest, TheOverlapRule) {
  struct Case {
    const char* what;
    glm::vec2 b;
    float angleA;
    bool aAllows, bAllows;
    bool aOverlaps, bOverlaps;
  };
  // Boxes are 4 wide, so B at x = 10 spans 8 to 12, clear of A's -2 to 2, while B at x = 3 starts
  // at 1 and cuts 1 unit into A. In the turned case A's corner reaches 2 * sqrt(2) = 2.83 and B
  // starts at 5.5 - 2 = 3.5, so the outlines stay 0.67 apart. The last two rows show that an
  // overlap is waived only when both sides allow it.
  const Case cases[] = {
      {"apart", {10, 0}, 0, false, false, false, false},
      {"touching", {3, 0}, 0, false, false, true, true},
      // A turned 45 degrees tests a box wider than its outline, turned too: it sees B, whose
      // own box does not reach A's outline.
      {"turned", {5.5f, 0}, 45, false, false, true, false},
      {"both allow", {3, 0}, 0, true, true, false, false},
      {"one allows", {3, 0}, 0, true, false, true, true},
  };
  for (const Case& c : cases) {
    EditedObjectInfo& a = Place(Type::Ground, {0, 0}, {4, 4}, c.angleA);
    EditedObjectInfo& b = Place(Type::Ground, c.b);
    a.canBeOverlapped = c.aAllows;
    b.canBeOverlapped = c.bAllows;
    // The flags are set after placing, so a frame has to pass before isOverlap reflects them.
    Frames(1, 0.02f);
    EXPECT_EQ(a.isOverlap, c.aOverlaps) << c.what;
    EXPECT_EQ(b.isOverlap, c.bOverlaps) << c.what;
    if (a.isOverlap) {
      EXPECT_EQ(a.bg->color, (engine::Color{1.0f, 0.0f, 0.0f, 0.5f})) << c.what;
    }
    // The handler lets go before the roots are destroyed, and a frame follows, so the next case
    // starts with its own two boxes and nothing held.
    handler().holding = nullptr;
    engine::Object::Destroy(&Root(a).gameObject());
    engine::Object::Destroy(&Root(b).gameObject());
    Frames(1, 0.02f);
  }
}

TEST_F(EditingTest, SavingIsRefusedWhileObjectsOverlap) {
  // Two 4 by 4 boxes with centres (2, 2) apart share a 2 by 2 square. A refused save must leave
  // everything as it was: no file, no scene switch and both objects still placed.
  Place(Type::Ground, {0, 0});
  Place(Type::Ground, {2, 2});
  Frames(1, 0.02f);
  EXPECT_FALSE(maps().Save());
  EXPECT_EQ(toast(), MapSave::kOverlapNotice);
  EXPECT_FALSE(std::filesystem::exists(MapFiles::TextPath("Test map")));
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "editor");
  EXPECT_EQ(maps().PlacedObjects().size(), 2u);
}

TEST_F(EditingTest, APressChoosesADragMovesATapOnEmptySpaceLetsGo) {
  EditedObjectInfo& ground = Place(Type::Ground, {0, 10});
  Frames(1, 0.02f);
  // A press and release without movement is enough to choose. A Ground gets the separate x and y
  // arrows and the circles, while the square arrows stay hidden.
  Tap(ScreenOf({0, 10}));
  ASSERT_EQ(handler().Holding(), &ground.transform());
  EXPECT_TRUE(ground.onChosenned);
  EXPECT_TRUE(handler().resizeArrows->gameObject().activeSelf());
  EXPECT_TRUE(handler().rotateCircles->gameObject().activeSelf());
  EXPECT_FALSE(handler().squareResizeArrows->gameObject().activeSelf());

  const glm::vec3 before = RootPosition(ground);
  const float sensitivity = handler().objectSen;
  Drag(ScreenOf({0, 10}), {60.0f, 0.0f}, 6);
  const glm::vec3 after = RootPosition(ground);
  EXPECT_GT(after.x, before.x);
  // The object moves by pixels times objectSen times 0.1. The drag goes in six moves of 10 pixels,
  // and the tolerance of one fifth is wider than the share of a single move, one sixth.
  EXPECT_NEAR(after.x - before.x, 60.0f * sensitivity * 0.1f, 60.0f * sensitivity * 0.1f * 0.2f);
  EXPECT_FLOAT_EQ(after.y, before.y);

  // This point lies well away from the ground, which is still near y = 10. Letting go hides the
  // tools and makes the background fully transparent again.
  Tap(ScreenOf({-30, -20}));
  EXPECT_FALSE(handler().Holding());
  EXPECT_FALSE(ground.onChosenned);
  EXPECT_FALSE(handler().resizeArrows->gameObject().activeSelf());
  EXPECT_EQ(ground.bg->color.a, 0.0f);
}

TEST_F(EditingTest, DraggingEmptySpacePansTheCameraAgainstTheDrag) {
  engine::Camera& camera = *engine::Camera::main();
  const glm::vec3 before = camera.transform().position();
  // Dragging 80 pixels to the left moves the camera to the right, so the scene follows the finger.
  // The press has to land on empty space, which holds here because the map has no objects.
  Drag(ScreenOf({0, 0}), {-80.0f, 0.0f}, 8);
  const glm::vec3 after = camera.transform().position();
  EXPECT_GT(after.x, before.x);
  EXPECT_FLOAT_EQ(after.y, before.y);
  EXPECT_FLOAT_EQ(after.z, before.z);
}

TEST_F(EditingTest, TheWheelZoomsWithinBothBounds) {
  engine::Camera& camera = *engine::Camera::main();
  const float start = handler().initCamSize;
  // Turns the wheel on 60 frames in a row, enough to run into a bound, then lets 30 frames pass
  // without wheel input so that the size read is a settled one. The second call starts from the
  // size the first one left.
  auto wheel = [&](float steps) {
    for (int i = 0; i < 60; ++i) {
      engine::Input::MouseWheel({0.0f, steps});
      Frames(1, 0.02f);
    }
    Frames(30, 0.02f);
    return camera.orthographicSize;
  };
  const float one = wheel(1.0f);
  const float other = wheel(-1.0f);
  // Which wheel direction zooms in is left open: the two results need only differ and lie within
  // the bounds.
  EXPECT_NE(one, other) << "the two ways zoom apart";
  for (const float size : {one, other}) {
    EXPECT_GE(size, start * MapEditorPointerHandler::kMinZoomShare - 1e-3f);
    EXPECT_LE(size, start * handler().maxCameraZoomScale + 1e-3f);
  }
}

TEST_F(EditingTest, ACopyLandsOneObjectSizeAwayAndIsChosen) {
  // Unequal sides tell the two axes apart: a copy has to land 2 units away sideways or 1 unit away
  // up or down, never diagonally.
  EditedObjectInfo& source = Place(Type::Ground, {0, 0}, {2, 1});
  Frames(1, 0.02f);
  source.OnChosen();
  handler().holding = source.transform();
  // The side a copy lands on is not fixed by this test, so eight copies are made and either axis
  // is accepted for each.
  for (int i = 0; i < 8; ++i) {
    handler().CopyObject();
    engine::Transform* held = handler().Holding();
    ASSERT_NE(held, nullptr);
    ASSERT_NE(held, &source.transform());
    const glm::vec3 d = held->parent()->position() - Root(source).position();
    const bool sideways = std::fabs(std::fabs(d.x) - 2.0f) < 1e-4f && std::fabs(d.y) < 1e-4f;
    const bool upDown = std::fabs(d.x) < 1e-4f && std::fabs(std::fabs(d.y) - 1.0f) < 1e-4f;
    EXPECT_TRUE(sideways || upDown) << d.x << ", " << d.y;
    EXPECT_EQ(held->parent()->localScale(), Root(source).localScale());
    // CopyObject leaves the new copy held. Holding the source again makes the next copy start from
    // it, so the distances are measured from one place. The source and eight copies give the 9
    // objects counted below.
    handler().holding = source.transform();
  }
  EXPECT_EQ(maps().PlacedObjects().size(), 9u);
}

TEST_F(EditingTest, DeleteRemovesTheChosenObject) {
  EditedObjectInfo& ground = Place(Type::Ground, {0, 0});
  Frames(1, 0.02f);
  Tap(ScreenOf({0, 0}));
  ASSERT_TRUE(handler().Holding());
  handler().DeleteObject();
  // The checks come a frame after the call, when the object has left the placed list and the
  // arrows are hidden.
  Frames(1, 0.02f);
  EXPECT_FALSE(handler().Holding());
  EXPECT_TRUE(maps().PlacedObjects().empty());
  EXPECT_FALSE(handler().resizeArrows->gameObject().activeSelf());
  (void)ground;
}

// Builds an event that carries a movement and nothing else, for calling OnDrag without a press or
// a screen position.
engine::PointerEventData DragBy(glm::vec2 delta) {
  engine::PointerEventData data;
  data.delta = delta;
  return data;
}

TEST_F(EditingTest, ResizeArrowDrags) {
  struct Case {
    const char* what;
    bool xAxis;
    glm::vec2 direction;
    glm::vec2 delta;
    glm::vec2 scale;     // after, from (4, 4)
    glm::vec2 position;  // after, from (0, 0)
  };
  // With dragScale 1, a drag of 10 along the arrow adds 1 to the scale and moves the centre by
  // half of that, so the opposite edge stays put: from (4, 4) the x arrow gives scale 5 and centre
  // 0.5, and the left edge remains at -2. Only the part of the drag along the arrow counts, so one
  // at right angles does nothing. At the least scale 0.1 the shrink is 3.9 and the centre stops at
  // -1.95, with the same left edge.
  const Case cases[] = {
      {"x arrow, outwards", true, {1, 0}, {10, 0}, {5, 4}, {0.5f, 0}},
      {"x arrow, inwards", true, {1, 0}, {-10, 0}, {3, 4}, {-0.5f, 0}},
      {"left arrow, outwards", true, {-1, 0}, {-10, 0}, {5, 4}, {-0.5f, 0}},
      {"at right angles", true, {1, 0}, {0, 10}, {4, 4}, {0, 0}},
      {"y arrow", false, {0, 1}, {0, 20}, {4, 6}, {0, 1}},
      {"never below the least scale", true, {1, 0}, {-1000, 0}, {0.1f, 4}, {-1.95f, 0}},
  };
  auto& arrows = static_cast<ResizeArrows&>(*handler().resizeArrows);
  arrows.dragScale = 1.0f;
  for (const Case& c : cases) {
    EditedObjectInfo& info = Place(Type::Ground, {0, 0});
    arrows.target = info.transform();
    // Target, held arrow, axis and direction must agree with each other, as OnDrag works from all
    // of them. Child 3 serves as an x arrow and child 0 as a y arrow.
    arrows.holding = arrows.transform().GetChild(c.xAxis ? 3 : 0);
    arrows.isXAxis = c.xAxis;
    arrows.directVector = c.direction;
    engine::PointerEventData data = DragBy(c.delta);
    arrows.OnDrag(data);
    const engine::Transform& root = Root(info);
    EXPECT_NEAR(root.localScale().x, c.scale.x, 1e-4f) << c.what;
    EXPECT_NEAR(root.localScale().y, c.scale.y, 1e-4f) << c.what;
    EXPECT_NEAR(root.localPosition().x, c.position.x, 1e-4f) << c.what;
    EXPECT_NEAR(root.localPosition().y, c.position.y, 1e-4f) << c.what;
    engine::Object::Destroy(&Root(info).gameObject());
  }
}

TEST_F(EditingTest, ASquareDragGrowsBothSidesAlike) {
  auto& arrows = static_cast<SquareResizeArrows&>(*handler().squareResizeArrows);
  arrows.dragScale = 1.0f;
  EditedObjectInfo& info = Place(Type::BounceBall, {0, 0});
  arrows.target = info.transform();
  arrows.holding = arrows.transform().GetChild(0);
  // The direction has length 1, so the drag (10, 10) projects onto it as sqrt(200) = 14.14. One
  // tenth of that is added to both sides, from 4 to about 5.41, and z keeps its 1.
  arrows.directVector = glm::normalize(glm::vec2(1, 1));
  engine::PointerEventData data = DragBy({10, 10});
  arrows.OnDrag(data);
  const glm::vec3 scale = Root(info).localScale();
  EXPECT_NEAR(scale.x, 4.0f + std::sqrt(200.0f) * 0.1f, 1e-4f);
  EXPECT_FLOAT_EQ(scale.x, scale.y);
  EXPECT_FLOAT_EQ(scale.z, 1.0f);
}

TEST_F(EditingTest, ARotateDragTurnsTheWayItCircles) {
  auto& circles = static_cast<RotateCircles&>(*handler().rotateCircles);
  circles.dragScale = 1.0f;
  EditedObjectInfo& info = Place(Type::Ground, {0, 0});
  circles.target = info.transform();
  circles.pivot = Root(info);
  engine::Transform* circle = circles.transform().GetChild(0);
  circles.holding = circle;
  const glm::vec3 arm = circle->position() - circles.transform().position();
  // Turning an arm (x, y) by a quarter gives (-y, x), the counter-clockwise tangent at the circle:
  // an arm of (1, 0) gives a drag of (0, 0.5). Deriving it from the arm keeps the test valid
  // wherever the circle sits.
  const glm::vec2 counterClockwise = glm::vec2(-arm.y, arm.x) * 0.5f;
  engine::PointerEventData data = DragBy(counterClockwise);
  circles.OnDrag(data);
  const float turned = Root(info).localEulerAngles().z;
  EXPECT_GT(turned, 0.0f);
  EXPECT_LT(turned, 90.0f);
  data = DragBy(-counterClockwise * 2.0f);
  circles.OnDrag(data);
  // The way back is twice as long, so the angle may pass zero. The remainder folds it into -180 to
  // 180, where 350 becomes -10; compared as 350 it would wrongly count as larger.
  EXPECT_LT(std::remainder(Root(info).localEulerAngles().z, 360.0f), turned);
}

// A root with a working collider that waits, and the editing holder.
EditedObjectInfo& WaitingObject(engine::Ref<engine::BoxCollider>& collider) {
  engine::GameObject& root = *engine::GameObject::Create("Waiting");
  auto& box = root.AddComponent<engine::BoxCollider>();
  box.SetEnabled(false);
  collider = box;
  // The holder goes on a child, as on placed objects, so hiding the holder for play leaves the
  // root and its collider active.
  auto& info =
      engine::GameObject::Create("BG", &root.transform())->AddComponent<EditedObjectInfo>();
  info.coll = box;
  return info;
}

TEST_F(EditingTest, TheWorkingColliderSwitchesOnTwoSecondsAfterSetUp) {
  engine::Ref<engine::BoxCollider> collider;
  EditedObjectInfo& info = WaitingObject(collider);
  info.OnGameStart(false);
  EXPECT_FALSE(info.gameObject().activeSelf()) << "hidden for play";
  // 50 frames of 0.02 are 1 second, still short of the delay; 55 more make 2.1 seconds, just past
  // it. The holder is inactive all the while, so the wait must not depend on it being active.
  Frames(50, 0.02f);
  EXPECT_FALSE(collider->enabled());
  Frames(55, 0.02f);
  EXPECT_TRUE(collider->enabled());
}

TEST_F(EditingTest, DeletingAnObjectWithinTheColliderDelayIsSafe) {
  engine::Ref<engine::BoxCollider> collider;
  EditedObjectInfo& info = WaitingObject(collider);
  info.OnGameStart(true);
  Frames(25, 0.02f);
  // The root goes after 0.5 seconds with the switch-on still due. The 3 seconds that follow carry
  // the run past that moment, and the reference must then read as empty.
  engine::Object::Destroy(&info.transform().parent()->gameObject());
  Frames(150, 0.02f);
  EXPECT_FALSE(collider);
}

TEST_F(EditingTest, ASawHoldsStillWhileEditedSpinsForPlayAtTheMapsSpeed) {
  EditedObjectInfo& info = Place(Type::Saw, {0.0f, 0.0f}, {1.0f, 1.0f});
  ASSERT_TRUE(info.moving);
  auto* saw = info.obj->GetComponentInChildren<Saw>(true);
  ASSERT_NE(saw, nullptr);
  // The cast brings both pointers to the same base type, so the comparison says that the component
  // held back during editing is the Saw itself.
  EXPECT_EQ(static_cast<engine::Component*>(saw), info.moving.get());
  const float before = saw->rotator->localEulerAngles().z;
  Frames(10);
  EXPECT_EQ(saw->rotator->localEulerAngles().z, before) << "still while edited";
  // The speed goes through the kind's own setter, which has to reach the Saw inside the placed
  // object.
  ObjectKinds::Find("Saw")->setSpinSpeed(*info.obj, 120.0f);
  EXPECT_EQ(saw->rotateSpeed, 120.0f);
  info.OnGameStart(false);
  EXPECT_TRUE(saw->enabled());
  Frames(30);
  EXPECT_NE(saw->rotator->localEulerAngles().z, before);

  // The same rule on a second kind: its moving component stays disabled while edited and is
  // enabled by OnGameStart.
  EditedObjectInfo& piston = Place(Type::Pistol, {20.0f, 0.0f}, {1.0f, 1.0f});
  ASSERT_TRUE(piston.moving);
  EXPECT_FALSE(piston.moving->enabled());
  piston.OnGameStart(false);
  EXPECT_TRUE(piston.moving->enabled());
}

TEST(SignedAngle, CounterClockwiseIsPositiveAndZeroVectorsGiveZero) {
  EXPECT_NEAR(SignedAngle({1, 0}, {0, 1}), 90.0f, 1e-3f);
  EXPECT_NEAR(SignedAngle({1, 0}, {0, -1}), -90.0f, 1e-3f);
  // A zero vector has no direction, so the answer must be exactly 0. A NaN from dividing by its
  // length would fail these comparisons too.
  EXPECT_EQ(SignedAngle({0, 0}, {0, 1}), 0.0f);
  EXPECT_EQ(DragGrowth({0, 0}, {1, 0}, 1.0f), 0.0f);
}

}  // namespace
