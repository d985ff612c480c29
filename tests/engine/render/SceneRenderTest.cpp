#include <gtest/gtest.h>

#include "engine/core/InterpolatedPose.h"
#include "engine/core/Time.h"
#include "engine/render/SortingLayers.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using engine::Color;
using engine::Color32;

constexpr Color32 kBlack{0, 0, 0, 255};
constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kGreen{0, 255, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};
constexpr Color32 kWhite{255, 255, 255, 255};
constexpr Color32 kYellow{255, 255, 0, 255};

bool Near(Color32 a, Color32 b, int tolerance = 3) {
  auto close = [&](int x, int y) { return std::abs(x - y) <= tolerance; };
  return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b) && close(a.a, b.a);
}

class SceneRenderTest : public render_test::RenderTest {};

TEST_F(SceneRenderTest, SortsByLayerThenOrderThenDepthAndTints) {
  engine::SortingLayers::Add("Front");
  // Tint.
  AddSprite("tinted", {-1.5f, 3, 0}, Color::red());
  // Order: the higher order is drawn over, whatever the creation order.
  AddSprite("order1", {1.5f, 3, 0}, Color::blue()).sortingOrder = 1;
  AddSprite("order0", {1.5f, 3, 0}, Color::green()).sortingOrder = 0;
  // Layer beats order.
  auto& front = AddSprite("front", {-1.5f, 0, 0}, Color{1, 1, 0, 1});
  front.SetSortingLayerName("Front");
  front.sortingOrder = -5;
  AddSprite("default", {-1.5f, 0, 0}, Color{1, 0, 1, 1}).sortingOrder = 10;
  // Same layer and order: the nearer one (lower z) is drawn over the farther one.
  AddSprite("near", {1.5f, 0, -1}, Color::white());
  AddSprite("far", {1.5f, 0, 1}, Color{0, 1, 1, 1});
  // Half alpha over the black background.
  AddSprite("glass", {1.5f, -3, 0}, Color{1, 1, 1, 0.5f});

  const auto picture = Draw();
  ASSERT_TRUE(picture);
  struct Case {
    const char* what;
    float x, y;
    Color32 expected;
  };
  const Case cases[] = {
      {"tint", -1.5f, 3, kRed},
      {"order", 1.5f, 3, kBlue},
      {"layer", -1.5f, 0, kYellow},
      {"depth", 1.5f, 0, kWhite},
      {"alpha", 1.5f, -3, {128, 128, 128, 255}},
      {"background", 0, 4.5f, kBlack},
  };
  for (const Case& c : cases) {
    const Color32 got = At(*picture, c.x, c.y);
    EXPECT_TRUE(Near(got, c.expected, 2)) << c.what << ": got " << int(got.r) << "," << int(got.g)
                                          << "," << int(got.b) << "," << int(got.a);
  }
}

TEST_F(SceneRenderTest, FlipsMirrorAboutThePivotAndRotationsTurnThePicture) {
  // Quadrants: lower left red, lower right green, upper left blue, upper right white.
  constexpr int kSide = 64;
  std::vector<Color32> pixels;
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x)
      pixels.push_back(y < kSide / 2 ? (x < kSide / 2 ? kRed : kGreen)
                                     : (x < kSide / 2 ? kBlue : kWhite));
  auto texture = engine::Texture::FromPixels(kSide, kSide, pixels);
  ASSERT_TRUE(texture);
  texture->filterMode = engine::FilterMode::Point;
  // 32 texels per unit, pivot at the centre: the sprite covers (-1..1, -1..1) around (0, 0).
  auto sprite = engine::Sprite::Create(texture, {0.5f, 0.5f}, 32.0f);
  auto& renderer = AddSprite("quad", {0, 0, 0}, Color::white(), sprite);

  struct Case {
    bool flipX, flipY;
    float angle;  // degrees about z, counter-clockwise
    Color32 lowerLeft, lowerRight, upperLeft, upperRight;
  };
  const Case cases[] = {
      {false, false, 0, kRed, kGreen, kBlue, kWhite},
      {true, false, 0, kGreen, kRed, kWhite, kBlue},
      {false, true, 0, kBlue, kWhite, kRed, kGreen},
      {true, true, 0, kWhite, kBlue, kGreen, kRed},
      {false, false, 90, kBlue, kRed, kWhite, kGreen},
      {false, false, 180, kWhite, kBlue, kGreen, kRed},
      {true, false, 90, kWhite, kGreen, kBlue, kRed},
      {false, false, 30, kRed, kGreen, kBlue, kWhite},  // samples stay inside their quadrants
  };
  for (const Case& c : cases) {
    renderer.transform().SetEulerAngles({0, 0, c.angle});
    renderer.flipX = c.flipX;
    renderer.flipY = c.flipY;
    const auto picture = Draw();
    ASSERT_TRUE(picture);
    SCOPED_TRACE(testing::Message()
                 << "flipX " << c.flipX << " flipY " << c.flipY << " angle " << c.angle);
    EXPECT_EQ(At(*picture, -0.5f, -0.5f), c.lowerLeft);
    EXPECT_EQ(At(*picture, 0.5f, -0.5f), c.lowerRight);
    EXPECT_EQ(At(*picture, -0.5f, 0.5f), c.upperLeft);
    EXPECT_EQ(At(*picture, 0.5f, 0.5f), c.upperRight);
  }
}

TEST_F(SceneRenderTest, ThePivotAndPixelsPerUnitPlaceTheSprite) {
  struct Case {
    const char* what;
    glm::vec2 pivot;
    float pixelsPerUnit;        // of a 4 x 4 texture
    glm::vec2 inside, outside;  // world points
  };
  const Case cases[] = {
      {"lower left corner", {0, 0}, 4, {0.9f, 0.9f}, {-0.1f, 0.5f}},
      {"upper right corner", {1, 1}, 4, {-0.9f, -0.9f}, {0.1f, -0.5f}},
      {"centre of the bottom edge", {0.5f, 0}, 4, {0.4f, 0.9f}, {0, -0.1f}},
      {"two pixels a unit: twice the size", {0, 0}, 2, {1.9f, 1.9f}, {2.1f, 1}},
  };
  auto& renderer = AddSprite("sprite", {0, 0, 0}, Color::red());
  for (const Case& c : cases) {
    renderer.sprite = engine::Sprite::Create(WhiteSquare()->texture(), c.pivot, c.pixelsPerUnit);
    const auto picture = Draw();
    ASSERT_TRUE(picture);
    EXPECT_EQ(At(*picture, c.inside.x, c.inside.y), kRed) << c.what;
    EXPECT_EQ(At(*picture, c.outside.x, c.outside.y), kBlack) << c.what;
  }
}

TEST_F(SceneRenderTest, CamerasDrawInOrderOfDepth) {
  AddSprite("under", {0, 0, 0}, Color::red());
  auto& over = AddSprite("over", {0, 0, 0}, Color::green());
  over.gameObject().SetLayer(5);
  camera_->cullingMask = ~(1u << 5);
  camera_->depth = 0;
  // Made second but drawn first (a lower depth) it would be covered; with a higher depth it
  // draws its layer over the first camera's picture.
  auto* object = engine::GameObject::Create("Overlay camera");
  object->transform().SetPosition({0, 0, -10});
  auto& overlay = object->AddComponent<engine::Camera>();
  overlay.orthographicSize = 5.0f;
  overlay.cullingMask = 1u << 5;
  overlay.clearFlags = engine::CameraClearFlags::Nothing;
  overlay.SetTargetTexture(target_);
  struct Case {
    float overlayDepth;
    Color32 expected;
  };
  for (const Case c : {Case{1, kGreen}, Case{-1, kRed}}) {
    overlay.depth = c.overlayDepth;
    const auto picture = Draw();
    ASSERT_TRUE(picture);
    EXPECT_EQ(At(*picture, 0, 0), c.expected) << "overlay depth " << c.overlayDepth;
  }
}

TEST_F(SceneRenderTest, OrthographicSizeSetsTheScale) {
  AddSprite("unit", {0, 0, 0}, Color::red());
  struct Case {
    float size;
    int expectedWidth;  // pixels across the one-unit sprite: 200 / (2 * size)
  };
  for (const Case c : {Case{5, 20}, Case{10, 10}, Case{2.5f, 40}}) {
    camera_->orthographicSize = c.size;
    const auto picture = Draw();
    ASSERT_TRUE(picture);
    int width = 0;
    for (int x = 0; x < kWidth; ++x) width += picture->GetPixel32(x, 100) == kRed ? 1 : 0;
    EXPECT_NEAR(width, c.expectedWidth, 1) << "size " << c.size;
  }
}

TEST_F(SceneRenderTest, ASpriteFarWiderThanTheZoomedViewIsCutToIt) {
  // A 2,000-unit backdrop seen 2,000 pixels to the unit: drawn whole, the quad would be
  // billions of pixels.
  auto& wide = AddSprite("backdrop", {0, 0, 0}, Color::red());
  wide.transform().SetLocalScale({2000, 1, 1});
  camera_->orthographicSize = 0.05f;
  for (float cameraX : {-900.0f, 0.0f, 900.0f}) {
    camera_->transform().SetPosition({cameraX, 0, -10});
    const auto picture = Draw();
    ASSERT_TRUE(picture);
    EXPECT_TRUE(Near(picture->GetPixel32(10, 100), kRed)) << cameraX;
    EXPECT_TRUE(Near(picture->GetPixel32(90, 100), kRed)) << cameraX;
  }
  camera_->transform().SetPosition({1100, 0, -10});
  EXPECT_TRUE(Near(Draw()->GetPixel32(50, 100), kBlack)) << "past its end nothing is drawn";
}

TEST_F(SceneRenderTest, HiddenRenderersAreNotDrawn) {
  auto& disabled = AddSprite("disabled", {-1.5f, 3, 0}, Color::red());
  disabled.SetEnabled(false);
  auto& inactive = AddSprite("inactive", {1.5f, 3, 0}, Color::red());
  inactive.gameObject().SetActive(false);
  auto& culled = AddSprite("culled", {-1.5f, 0, 0}, Color::red());
  culled.gameObject().SetLayer(5);
  camera_->cullingMask = ~(1u << 5);
  AddSprite("behind", {1.5f, 0, -20}, Color::red());  // behind the camera at z = -10
  AddSprite("clear", {0, -3, 0}, Color{1, 0, 0, 0});

  const auto picture = Draw();
  ASSERT_TRUE(picture);
  for (auto [x, y] :
       {std::pair{-1.5f, 3.0f}, {1.5f, 3.0f}, {-1.5f, 0.0f}, {1.5f, 0.0f}, {0.0f, -3.0f}})
    EXPECT_EQ(At(*picture, x, y), kBlack) << x << "," << y;
}

TEST_F(SceneRenderTest, ViewportRectLimitsTheCamera) {
  camera_->rect = {0.5f, 0.0f, 0.5f, 1.0f};  // right half only
  camera_->backgroundColor = Color::blue();
  const auto picture = Draw();
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->GetPixel32(10, 100), (Color32{0, 0, 0, 0}));  // untouched: transparent
  EXPECT_EQ(picture->GetPixel32(90, 100), kBlue);
}

// Stands in for a rigid body: its pose between steps is `alpha` of the way along x from
// the previous position (x = 0) to the current one (the transform's).
class FakeBody : public engine::Component, public engine::InterpolatedPose {
 public:
  bool GetInterpolatedPose(float alpha, glm::vec2& position, float& angleZ) const override {
    position = {transform().position().x * alpha, transform().position().y};
    angleZ = 0.0f;
    return true;
  }
};

TEST_F(SceneRenderTest, BodiesAreDrawnAtTheirInterpolatedPose) {
  auto& body = AddSprite("body", {2, 0, 0}, Color::red());
  body.gameObject().AddComponent<FakeBody>();
  // A child sprite follows its body's drawn pose.
  auto* child = engine::GameObject::Create("child", &body.transform());
  child->transform().SetLocalPosition({0, 2, 0});
  auto& childRenderer = child->AddComponent<engine::SpriteRenderer>();
  childRenderer.sprite = WhiteSquare();
  childRenderer.color = Color::green();

  // Half a fixed step left over after the frame's steps: drawn halfway, at x = 1.
  engine::Time::SetFixedDeltaTime(0.02f);
  Frames(1, 0.03f);
  const auto picture = target_->ReadPixels();
  ASSERT_TRUE(picture);
  EXPECT_EQ(At(*picture, 1, 0), kRed);
  EXPECT_EQ(At(*picture, 2.4f, 0), kBlack);
  EXPECT_EQ(At(*picture, 1, 2), kGreen);
}

// Moves its object one unit along x per fixed step, as the run camera follows the doll.
class StepMover : public engine::Component {
 public:
  void FixedUpdate() override { transform().Translate({1, 0, 0}); }
};

TEST_F(SceneRenderTest, ACameraMovedInFixedStepsIsDrawnBetweenItsSteps) {
  AddSprite("marker", {0, 0, 0}, Color::red());
  auto& mover = camera_->gameObject().AddComponent<StepMover>();
  engine::Time::SetFixedDeltaTime(0.02f);
  Frames(1, 0.02f);  // one step, to x = 1
  Frames(1, 0.03f);  // one more step, to x = 2, and half a step left over: drawn at x = 1.5
  auto picture = target_->ReadPixels();
  ASSERT_TRUE(picture);
  EXPECT_EQ(At(*picture, -1.5f, 0), kRed);
  EXPECT_EQ(At(*picture, -2.1f, 0), kBlack);

  // Moved outside the steps: drawn where it stands.
  mover.SetEnabled(false);
  camera_->transform().SetPosition({2, 0, -10});
  Frames(1, 0.01f);
  picture = target_->ReadPixels();
  EXPECT_EQ(At(*picture, -2, 0), kRed);
}

}  // namespace
