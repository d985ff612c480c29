/*
 * Checks how anchors, pivot, offsets and size turn into rectangles on the screen, and how the
 * canvas scaler derives the scale between canvas units and pixels. Expected places are mostly
 * worked out in canvas units and multiplied by that scale, 0.5 on the 540 x 960 window. Some
 * values are read straight after a setter and others after a frame, since world rectangles come
 * out of the frame's layout. The last test covers layout that is brought up to date after changes
 * made while part of the tree was hidden.
 */
#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::Rect;
using engine::RectTransform;

// A rectangle on the canvas as fractions of the canvas size plus canvas units.
struct Expected {
  // Each f is a share of the canvas and the o after it is added in canvas units: with fy = 1 and
  // oy = -80 on a canvas 1920 high, y is 1840.
  float fx, ox, fy, oy, fw, ow, fh, oh;
  Rect On(glm::vec2 canvas) const {
    return {fx * canvas.x + ox, fy * canvas.y + oy, fw * canvas.x + ow, fh * canvas.y + oh};
  }
};

struct LayoutCase {
  const char* name;
  glm::vec2 anchorMin, anchorMax, pivot;
  glm::vec2 anchoredPosition, sizeDelta;
  Expected rect;  // lower left corner and size, from the canvas's lower left corner
};

// The pivot is the point that anchoredPosition places. In the top left case the box's top is 30
// below the canvas's top and it is 50 high, so its lower edge is at -80. In the right column the
// right edge is 5 inside, so the left edge is at -5 - 120 = -125. For stretched anchors sizeDelta
// is added to the anchored span: -40 leaves 20 free on each side.
const LayoutCase kLayouts[] = {
    {"centre point",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {100, 50},
     {200, 100},
     {0.5f, 0, 0.5f, -50 + 50, 0, 200, 0, 100}},
    {"top left corner",
     {0, 1},
     {0, 1},
     {0, 1},
     {20, -30},
     {100, 50},
     {0, 20, 1, -80, 0, 100, 0, 50}},
    {"full stretch",
     {0, 0},
     {1, 1},
     {0.5f, 0.5f},
     {0, 0},
     {-40, -60},
     {0, 20, 0, 30, 1, -40, 1, -60}},
    {"bottom strip",
     {0, 0},
     {1, 0},
     {0.5f, 0},
     {0, 10},
     {-100, 150},
     {0, 50, 0, 10, 1, -100, 0, 150}},
    {"right column", {1, 0}, {1, 1}, {1, 0.5f}, {-5, 0}, {120, 0}, {1, -125, 0, 0, 0, 120, 1, 0}},
};

void ExpectRect(const Rect& got, const Rect& want, float tolerance = 0.01f) {
  EXPECT_NEAR(got.x, want.x, tolerance);
  EXPECT_NEAR(got.y, want.y, tolerance);
  EXPECT_NEAR(got.width, want.width, tolerance);
  EXPECT_NEAR(got.height, want.height, tolerance);
}

// Hands each window size to the fixture before the canvas is made, so the same layouts are checked
// at several scales and proportions.
class LayoutAtScreen : public ui_test::UiTest, public testing::WithParamInterface<glm::ivec2> {
 protected:
  LayoutAtScreen() : UiTest(GetParam()) {}
};

TEST_P(LayoutAtScreen, AnchorsPivotAndSizePlaceTheRectangleOnTheScreen) {
  std::vector<RectTransform*> boxes;
  for (const LayoutCase& c : kLayouts) {
    RectTransform& r = Box(c.name, {0, 0}, {0, 0});
    r.SetAnchors(c.anchorMin, c.anchorMax);
    r.SetPivot(c.pivot);
    r.SetSizeDelta(c.sizeDelta);
    r.SetAnchoredPosition(c.anchoredPosition);
    boxes.push_back(&r);
  }
  Frames(1);
  const glm::vec2 screen = GetParam();
  // Read from the canvas and not assumed, because it differs between windows. At 540 x 960 it is
  // 0.5, which makes the canvas 1080 x 1920 units.
  const float scale = canvas_->gameObject().GetComponent<engine::Canvas>()->scaleFactor();
  const glm::vec2 canvas = screen / scale;
  // The boxes were added in the order of kLayouts, so one index serves both.
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    SCOPED_TRACE(kLayouts[i].name);
    const Rect want = kLayouts[i].rect.On(canvas);
    ExpectRect(boxes[i]->worldRect(),
               {want.x * scale, want.y * scale, want.width * scale, want.height * scale});
    // Layout must leave the anchored position as it was set.
    EXPECT_NEAR(boxes[i]->anchoredPosition().x, kLayouts[i].anchoredPosition.x, 1e-3f);
    EXPECT_NEAR(boxes[i]->anchoredPosition().y, kLayouts[i].anchoredPosition.y, 1e-3f);
  }
}

// The default window, a tall phone at reference width, and a landscape window.
INSTANTIATE_TEST_SUITE_P(Screens, LayoutAtScreen,
                         testing::Values(glm::ivec2{540, 960}, glm::ivec2{1080, 2400},
                                         glm::ivec2{1280, 720}));

TEST(CanvasScalerTest, BlendsWidthAndHeightRatiosLogarithmically) {
  struct Case {
    glm::vec2 screen;
    float match;
    float scale;
  };
  // The two ratios are screen width over 1080 and height over 1920, blended as powers. For 1440 x
  // 1920 they are 1.3333 and 1, and halfway gives the square root of 1.3333, which is 1.1547; a
  // plain average would give 1.1667. An empty screen still gives a scale above zero.
  const Case cases[] = {
      {{540, 960}, 0.0f, 0.5f},   {{1080, 1920}, 1.0f, 1.0f},    {{1440, 1920}, 0.0f, 1.3333f},
      {{1440, 1920}, 1.0f, 1.0f}, {{1440, 1920}, 0.5f, 1.1547f}, {{0, 0}, 0.0f, 1.0f / 1080.0f},
      {{2160, 960}, 2.0f, 0.5f},  // match beyond 1 counts as 1
  };
  // This test has no fixture, so it needs an engine of its own before it can create an object.
  engine::Engine engine;
  auto& scaler = engine::GameObject::Create("scaler")->AddComponent<engine::CanvasScaler>();
  for (const Case& c : cases) {
    scaler.matchWidthOrHeight = c.match;
    EXPECT_NEAR(scaler.ScaleFor(c.screen), c.scale, 1e-3f) << c.screen.x << "x" << c.screen.y;
  }
  // In this mode the screen size has no say and scaleFactor is returned as it is.
  scaler.uiScaleMode = engine::CanvasScaler::ScaleMode::ConstantPixelSize;
  scaler.scaleFactor = 2.0f;
  EXPECT_EQ(scaler.ScaleFor({100, 100}), 2.0f);
}

class RectTransformTest : public ui_test::UiTest {};

TEST_F(RectTransformTest, OffsetsMoveOneEdgeAndKeepTheOther) {
  RectTransform& r = Box("panel", {0, 0}, {0, 0});
  // With the anchors on the canvas's corners, the offsets are the distances of the rectangle's
  // edges from the canvas's edges, negative when the upper right is inside.
  r.SetAnchors({0, 0}, {1, 1});
  r.SetOffsetMin({10, 20});
  r.SetOffsetMax({-30, -150});
  Frames(1);
  ExpectRect(r.worldRect(), {5, 10, 520, 875});  // (10, 20) to (1050, 1770) at scale 0.5
  EXPECT_EQ(r.offsetMin(), glm::vec2(10, 20));
  EXPECT_EQ(r.offsetMax(), glm::vec2(-30, -150));
  // The banner inset: the top edge moves, the bottom and the sides stay.
  r.SetOffsetMax({r.offsetMax().x, -300});
  EXPECT_EQ(r.offsetMin(), glm::vec2(10, 20));
  EXPECT_EQ(r.offsetMax(), glm::vec2(-30, -300));
  // Holds without a frame in between: 1920 less 20 below and 300 above leaves 1600.
  EXPECT_NEAR(r.rect().height, 1920 - 320, 1e-3f);
}

TEST_F(RectTransformTest, ParentResizeKeepsAnchoredPositionAndReparentKeepsThePlaceOnScreen) {
  RectTransform& corner = Box("corner", {0, 0}, {100, 100});
  corner.SetAnchors({1, 1}, {1, 1});
  corner.SetAnchoredPosition({-60, -60});
  Frames(1);
  engine::RenderSystem::Ensure().SetScreenSize({540, 1200});  // a taller window
  Frames(1);
  EXPECT_EQ(corner.anchoredPosition(), glm::vec2(-60, -60));
  // The centre is 60 units, or 30 pixels, inside the top right corner and half the box is 25
  // pixels, so its lower left corner is 55 from each edge.
  ExpectRect(corner.worldRect(), {540 - 55, 1200 - 55, 50, 50});

  RectTransform& holder = Box("holder", {-200, 300}, {400, 400});
  // Puts the holder's origin at its lower left, away from both its centre and the corner the child
  // is anchored to, so that mixing up these points would show.
  holder.SetPivot({0, 0});
  Frames(1);
  const Rect before = corner.worldRect();
  corner.transform().SetParent(&holder.transform(), true);
  ExpectRect(corner.worldRect(), before);
  // The frame lays the child out again from its anchored position. It would jump here if
  // reparenting had kept the world place but not rewritten that position.
  Frames(1);
  ExpectRect(corner.worldRect(), before);
  // Its anchored position is now read against the new parent's top right corner.
  const glm::vec2 holderTopRight{holder.worldRect().xMax(), holder.worldRect().yMax()};
  EXPECT_NEAR(corner.anchoredPosition().x, (before.center().x - holderTopRight.x) / 0.5f, 0.01f);
  EXPECT_NEAR(corner.anchoredPosition().y, (before.center().y - holderTopRight.y) / 0.5f, 0.01f);
}

TEST_F(RectTransformTest, WorldCornersFollowRotationAndScaleOfTheTransform) {
  RectTransform& r = Box("turned", {0, 0}, {200, 100});
  r.transform().SetLocalEulerAngles({0, 0, 90});
  r.transform().SetLocalScale({2, 1, 1});
  Frames(1);
  const auto corners = r.GetWorldCorners();  // lower left, upper left, upper right, lower right
  // Local lower left (-100, -50) scaled (-200, -50), turned a quarter: (50, -200); at scale 0.5.
  const glm::vec2 centre{270, 480};
  EXPECT_NEAR(corners[0].x, centre.x + 25, 0.01f);
  EXPECT_NEAR(corners[0].y, centre.y - 100, 0.01f);
  EXPECT_NEAR(corners[2].x, centre.x - 25, 0.01f);
  EXPECT_NEAR(corners[2].y, centre.y + 100, 0.01f);
  // Turned and scaled, the box reaches 25 pixels to each side and 100 up and down. Without the
  // turn it would reach 100 sideways and 25 up, and both answers would be the other way round.
  EXPECT_TRUE(r.ContainsWorldPoint(centre + glm::vec2(20, 90)));
  EXPECT_FALSE(r.ContainsWorldPoint(centre + glm::vec2(40, 0)));
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsAndNativeSize) {
  RectTransform& r = Box("bar", {0, 0}, {0, 40});
  r.SetAnchors({0.25f, 0.5f}, {0.75f, 0.5f});
  r.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
  EXPECT_NEAR(r.rect().width, 300, 1e-3f);
  // The anchors span half of 1080, which is 540, and sizeDelta is the difference from that span,
  // -240 here.
  EXPECT_NEAR(r.sizeDelta().x, 300 - 540, 1e-3f);

  auto& image = r.gameObject().AddComponent<engine::Image>();
  image.sprite = engine::Sprite::Create(engine::Texture::Create(64, 32), {0.5f, 0.5f}, 50.0f);
  image.SetNativeSize();
  // The rectangle takes the sprite's size although the anchors were spread over 540 units before.
  EXPECT_EQ(r.rect().size(), glm::vec2(128, 64));  // 64 x 32 pixels at 50 pixels per unit
}

// The frame's layout leaves out a walk when nothing it depends on has changed since the last
// one; each change below must still reach the corner pinned to its panel's top right.
TEST_F(RectTransformTest, TheFrameLayoutFollowsEveryChangeItDependsOn) {
  // The corner is a child of the panel, pinned to its top right, so any change of the panel's size
  // must move it.
  struct Scene {
    RectTransform* panel;
    RectTransform* corner;
  };
  struct Case {
    const char* name;
    std::function<void(Scene&)> hide;    // before the change (nothing: the change alone)
    std::function<void(Scene&)> change;  // while hidden, a walk or two pass
    std::function<void(Scene&)> reveal;  // what alone must bring the layout up to date
  };
  auto resize = [](Scene& s) { s.panel->SetSizeDelta({600, 300}); };
  auto nothing = [](Scene&) {};
  // In the hidden cases the resize happens while the layout passes the corner by, and the frames
  // that follow may already count it as dealt with. Showing the object or removing the obstacle
  // must therefore bring the earlier change in, with no new change of size to prompt it.
  const Case cases[] = {
      {"a parent resized", nothing, nothing, resize},
      {"the corner's object shown again", [](Scene& s) { s.corner->gameObject().SetActive(false); },
       resize, [](Scene& s) { s.corner->gameObject().SetActive(true); }},
      {"a nested canvas switched back on",
       [](Scene& s) { s.panel->gameObject().AddComponent<engine::Canvas>().SetEnabled(false); },
       resize,
       [](Scene& s) { s.panel->gameObject().GetComponent<engine::Canvas>()->SetEnabled(true); }},
      {"a nested canvas destroyed",
       [](Scene& s) { s.panel->gameObject().AddComponent<engine::Canvas>().SetEnabled(false); },
       resize,
       [](Scene& s) {
         engine::Object::Destroy(s.panel->gameObject().GetComponent<engine::Canvas>());
       }},
      {"the screen resized",
       [](Scene& s) {
         // Ties the panel's size to the canvas; with its anchors at a single point a new screen
         // size would leave its size alone.
         s.panel->SetAnchors({0, 0}, {1, 1});
       },
       nothing,
       [](Scene&) {
         engine::RenderSystem::Ensure().SetScreenSize({540, 1200});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The corner is filled in afterwards because it needs the panel as its parent.
    Scene s{&Box("panel", {0, 0}, {400, 400}), nullptr};
    s.corner = &Box("corner", {0, 0}, {100, 100}, s.panel);
    s.corner->SetAnchors({1, 1}, {1, 1});
    s.corner->SetAnchoredPosition({-60, -60});
    Frames(1);
    c.hide(s);
    Frames(1);
    c.change(s);
    // Lets walks go by with the change in place, so that the reveal cannot lean on a change still
    // fresh from the same frame.
    Frames(2);
    c.reveal(s);
    Frames(1);
    // For a panel resized to 600 x 300 and centred at (270, 480) pixels, the upper right is (420,
    // 555) and the corner's centre belongs at (390, 525).
    const Rect panel = s.panel->worldRect(), corner = s.corner->worldRect();
    EXPECT_NEAR(corner.center().x, panel.xMax() - 30, 0.01f);  // 60 canvas units at scale 0.5
    EXPECT_NEAR(corner.center().y, panel.yMax() - 30, 0.01f);
    engine::Object::Destroy(&s.panel->gameObject());
    // Undoes the screen case's size, so that each case starts from the same window; the frame then
    // completes this and the panel's destruction.
    engine::RenderSystem::Ensure().SetScreenSize({540, 960});
    Frames(1);
  }
}

}  // namespace
