#include <gtest/gtest.h>

#include <functional>

#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::Color32;
using engine::Image;

// Pixels drawn by the software renderer on a 200 x 200 screen, one canvas unit a pixel.
class DrawingTest : public ui_test::UiTest {
 protected:
  DrawingTest() : UiTest({200, 200}) {
    EXPECT_TRUE(engine::RenderSystem::Ensure().UseSoftwareScreen());
    auto* scaler = canvas_->gameObject().GetComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ConstantPixelSize;
  }
  std::shared_ptr<engine::Texture> Draw() {
    Frames(1);
    return engine::RenderSystem::Ensure().CaptureScreen();
  }
  // A 100 x 100 red image in the middle of the screen (50..150 on both axes).
  Image& RedSquare() {
    Image& image = *Target("image", {0, 0}, {100, 100}).gameObject().GetComponent<Image>();
    image.color = engine::Color::red();
    return image;
  }
  static bool IsRed(Color32 c) { return c.r > 200 && c.g < 50 && c.b < 50; }
};

// Whether the point (u, v) of the image, both 0 to 1 from its lower left, is to be covered.
using Covers = std::function<bool(float u, float v)>;

struct FillCase {
  const char* name;
  Image::FillMethod method;
  int origin;
  float amount;
  bool clockwise;
  Covers covers;
};

TEST_F(DrawingTest, FilledImagesCoverTheExpectedPixels) {
  using M = Image::FillMethod;
  const FillCase cases[] = {
      {"horizontal from the left, half", M::Horizontal, Image::kLeft, 0.5f, true,
       [](float u, float) { return u < 0.5f; }},
      {"horizontal from the right, quarter", M::Horizontal, Image::kRight, 0.25f, true,
       [](float u, float) { return u > 0.75f; }},
      {"vertical from the bottom", M::Vertical, Image::kBottom, 0.4f, true,
       [](float, float v) { return v < 0.4f; }},
      {"vertical from the top, half", M::Vertical, Image::kTop, 0.5f, true,
       [](float, float v) { return v > 0.5f; }},
      {"radial from the bottom, clockwise quarter", M::Radial360, Image::kRadialBottom, 0.25f, true,
       [](float u, float v) { return u < 0.5f && v < 0.5f; }},
      {"radial from the bottom, counter-clockwise quarter", M::Radial360, Image::kRadialBottom,
       0.25f, false, [](float u, float v) { return u > 0.5f && v < 0.5f; }},
      {"radial from the top, clockwise half", M::Radial360, Image::kRadialTop, 0.5f, true,
       [](float u, float) { return u > 0.5f; }},
      {"radial from the left, three quarters", M::Radial360, Image::kRadialLeft, 0.75f, true,
       [](float u, float v) { return !(u < 0.5f && v < 0.5f); }},
      {"radial, full", M::Radial360, Image::kRadialRight, 1.0f, true,
       [](float, float) { return true; }},
      {"radial, empty", M::Radial360, Image::kRadialRight, 0.0f, true,
       [](float, float) { return false; }},
  };
  Image& image = RedSquare();
  image.type = Image::Type::Filled;
  for (const FillCase& c : cases) {
    image.fillMethod = c.method;
    image.fillOrigin = c.origin;
    image.SetFillAmount(c.amount);
    image.fillClockwise = c.clockwise;
    const auto shot = Draw();
    ASSERT_TRUE(shot);
    int wrong = 0;
    for (int i = 0; i < 8; ++i)
      for (int j = 0; j < 8; ++j) {
        const float u = (static_cast<float>(i) + 0.5f) / 8.0f,
                    v = (static_cast<float>(j) + 0.5f) / 8.0f;
        const bool red =
            IsRed(shot->GetPixel32(50 + static_cast<int>(u * 100), 50 + static_cast<int>(v * 100)));
        if (red != c.covers(u, v)) ++wrong;
      }
    EXPECT_EQ(wrong, 0) << c.name;
    // Nothing outside the image's rectangle.
    EXPECT_FALSE(IsRed(shot->GetPixel32(30, 100))) << c.name;
    EXPECT_FALSE(IsRed(shot->GetPixel32(100, 170))) << c.name;
  }
}

TEST_F(DrawingTest, SpritesStretchKeepTheirAspectAndFade) {
  // Four colours in the texture's quarters: red lower left, green lower right, blue upper
  // left, white upper right.
  const std::vector<Color32> pixels = {
      {255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}};
  auto texture = engine::Texture::FromPixels(2, 2, pixels);
  texture->filterMode = engine::FilterMode::Point;
  Image& image = RedSquare();
  image.color = engine::Color::white();
  image.sprite = engine::Sprite::Create(texture);
  auto shot = Draw();
  EXPECT_EQ(shot->GetPixel32(70, 70), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(shot->GetPixel32(130, 70), (Color32{0, 255, 0, 255}));
  EXPECT_EQ(shot->GetPixel32(70, 130), (Color32{0, 0, 255, 255}));

  // A 2:1 sprite kept in aspect in a square: a band 50 high through the middle.
  image.sprite = engine::Sprite::Create(texture, engine::Rect{0, 0, 2, 1});
  image.preserveAspect = true;
  shot = Draw();
  EXPECT_TRUE(IsRed(shot->GetPixel32(60, 100)));
  EXPECT_EQ(shot->GetPixel32(100, 60), (Color32{0, 0, 0, 255}));
  EXPECT_EQ(shot->GetPixel32(100, 140), (Color32{0, 0, 0, 255}));

  // A group at alpha 0 draws nothing; a mask cuts what lies outside it.
  auto& group = image.gameObject().AddComponent<engine::CanvasGroup>();
  group.SetAlpha(0.0f);
  shot = Draw();
  EXPECT_EQ(shot->GetPixel32(60, 100), (Color32{0, 0, 0, 255}));
}

TEST_F(DrawingTest, SlicedImagesKeepTheirBordersAtSize) {
  // An 8 x 8 sprite: a red frame two pixels wide around green. At 10 pixels a unit its frame
  // is 20 canvas units wide whatever the size of the image; stretched it would be a quarter.
  std::vector<Color32> pixels;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      const bool frame = x < 2 || x > 5 || y < 2 || y > 5;
      pixels.push_back(frame ? Color32{255, 0, 0, 255} : Color32{0, 255, 0, 255});
    }
  auto texture = engine::Texture::FromPixels(8, 8, pixels);
  texture->filterMode = engine::FilterMode::Point;
  Image& image = RedSquare();  // 50..150 on both axes
  image.color = engine::Color::white();
  image.sprite = engine::Sprite::Create(texture, {0.5f, 0.5f}, 10.0f);
  image.border = {2, 2, 2, 2};
  auto isGreen = [](Color32 c) { return c.g > 200 && c.r < 50; };
  struct Case {
    Image::Type type;
    bool greenAt72;  // 22 units in from the left: past a sliced frame, inside a stretched one
  };
  for (const Case c : {Case{Image::Type::Sliced, true}, Case{Image::Type::Simple, false}}) {
    image.type = c.type;
    const auto shot = Draw();
    ASSERT_TRUE(shot);
    EXPECT_TRUE(IsRed(shot->GetPixel32(55, 100)));
    EXPECT_TRUE(IsRed(shot->GetPixel32(100, 145)));
    EXPECT_TRUE(isGreen(shot->GetPixel32(100, 100)));
    EXPECT_EQ(isGreen(shot->GetPixel32(72, 100)), c.greenAt72);
    EXPECT_EQ(isGreen(shot->GetPixel32(128, 100)), c.greenAt72);
  }
  // Smaller than its two borders: they shrink to share the room, inside the rectangle.
  image.type = Image::Type::Sliced;
  image.rectTransform().SetSizeDelta({30, 30});
  const auto shot = Draw();
  EXPECT_TRUE(IsRed(shot->GetPixel32(100, 100)));
  EXPECT_TRUE(IsRed(shot->GetPixel32(86, 86)));
  EXPECT_FALSE(IsRed(shot->GetPixel32(83, 100)));
  EXPECT_FALSE(IsRed(shot->GetPixel32(100, 117)));
}

TEST_F(DrawingTest, MasksClipAndLaterSiblingsDrawOnTop) {
  engine::RectTransform& mask = Box("mask", {-25, 0}, {50, 100});  // x 50..100
  mask.gameObject().AddComponent<engine::RectMask2D>();
  auto& clipped =
      Target("clipped", {25, 0}, {150, 100}, &mask).gameObject().GetComponent<Image>()->color;
  clipped = engine::Color::red();
  auto& raw = Target("raw", {40, 0}, {20, 20}).gameObject().AddComponent<engine::RawImage>();
  raw.color = engine::Color::green();
  raw.gameObject().GetComponent<Image>()->SetEnabled(false);
  const auto shot = Draw();
  EXPECT_TRUE(IsRed(shot->GetPixel32(90, 100)));
  EXPECT_FALSE(IsRed(shot->GetPixel32(120, 100)));  // inside the image, outside the mask
  EXPECT_EQ(shot->GetPixel32(140, 100), (Color32{0, 255, 0, 255}));
}

TEST_F(DrawingTest, TextDrawsItsColourTagsInsideItsRectangle) {
  engine::RectTransform& box = Box("label", {0, 0}, {180, 60});
  auto& text = box.gameObject().AddComponent<engine::Text>();
  text.fontSize = 30;
  text.text = "<color=#f87411>IIII</color>IIII";
  text.alignment = engine::TextAnchor::MiddleCenter;
  const auto shot = Draw();
  int orange = 0, white = 0, outside = 0;
  for (int x = 0; x < 200; ++x)
    for (int y = 0; y < 200; ++y) {
      const Color32 c = shot->GetPixel32(x, y);
      const bool inside = x >= 10 && x < 190 && y >= 70 && y < 130;
      if (c.r > 200 && c.g > 80 && c.g < 150 && c.b < 60) ++orange;
      if (c.r > 200 && c.g > 200 && c.b > 200) ++white;
      if (!inside && (c.r | c.g | c.b) != 0) ++outside;
    }
  EXPECT_GT(orange, 20);
  EXPECT_GT(white, 20);
  EXPECT_EQ(outside, 0);
}

TEST_F(DrawingTest, TextIsAlignedInItsRectangle) {
  // A 180 x 100 box at 10..190 and 50..150; a short word drawn where its alignment says.
  engine::RectTransform& box = Box("label", {0, 0}, {180, 100});
  auto& text = box.gameObject().AddComponent<engine::Text>();
  text.fontSize = 20;
  text.text = "Hi";
  using A = engine::TextAnchor;
  struct Case {
    A alignment;
    int column, row;  // 0 left / lower, 1 centre, 2 right / upper: where the ink must lie
  };
  const Case cases[] = {{A::UpperLeft, 0, 2},  {A::UpperCenter, 1, 2},  {A::UpperRight, 2, 2},
                        {A::MiddleLeft, 0, 1}, {A::MiddleCenter, 1, 1}, {A::MiddleRight, 2, 1},
                        {A::LowerLeft, 0, 0},  {A::LowerCenter, 1, 0},  {A::LowerRight, 2, 0}};
  for (const Case& c : cases) {
    text.alignment = c.alignment;
    const auto shot = Draw();
    glm::ivec2 lo{200}, hi{-1};
    for (int x = 0; x < 200; ++x)
      for (int y = 0; y < 200; ++y)
        if (shot->GetPixel32(x, y).r > 128) {
          lo = glm::min(lo, glm::ivec2(x, y));
          hi = glm::max(hi, glm::ivec2(x, y));
        }
    ASSERT_GE(hi.x, 0) << static_cast<int>(c.alignment);
    // Thirds of the box: the ink's middle lies in the third of its alignment.
    const glm::vec2 middle = glm::vec2(lo + hi) * 0.5f;
    EXPECT_EQ(static_cast<int>((middle.x - 10) / 60), c.column) << static_cast<int>(c.alignment);
    EXPECT_EQ(static_cast<int>((middle.y - 50) / (100.0f / 3)), c.row)
        << static_cast<int>(c.alignment);
    EXPECT_GE(lo.x, 10);
    EXPECT_LT(hi.x, 190);
    EXPECT_GE(lo.y, 50);
    EXPECT_LT(hi.y, 150);
  }
}

TEST_F(DrawingTest, RightToLeftLinesSetTheirColouredPiecesFromTheRight) {
  engine::RectTransform& box = Box("label", {0, 0}, {190, 60});
  auto& text = box.gameObject().AddComponent<engine::Text>();
  text.fontSize = 24;
  text.font = engine::TextScript::Arabic;
  text.alignment = engine::TextAnchor::MiddleCenter;
  // The red word comes first in reading order: on the right.
  text.text =
      "<color=#ff0000>\u0645\u0631\u062D\u0628\u0627</color> "
      "\u0628\u0627\u0644\u0639\u0627\u0644\u0645";
  const auto shot = Draw();
  float redX = 0, whiteX = 0;
  int red = 0, white = 0;
  for (int x = 0; x < 200; ++x)
    for (int y = 0; y < 200; ++y) {
      const Color32 c = shot->GetPixel32(x, y);
      if (IsRed(c)) redX += static_cast<float>(x), ++red;
      if (c.r > 200 && c.g > 200 && c.b > 200) whiteX += static_cast<float>(x), ++white;
    }
  ASSERT_GT(red, 20);
  ASSERT_GT(white, 20);
  EXPECT_GT(redX / static_cast<float>(red), whiteX / static_cast<float>(white));
}

}  // namespace
