/*
 * Drives buttons, toggles and sliders through the fixture's pointer and checks both the values
 * they report and what they show. Input takes effect when a frame runs, so a press or release is
 * followed by Frames before anything is read, while setters such as SetIsOn and SetValue are
 * checked at once.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::Button;
using engine::Color;
using engine::Selectable;
using engine::Slider;

class WidgetTest : public ui_test::UiTest {};

TEST_F(WidgetTest, AButtonClicksOnceWhileInteractableAndShowsItsState) {
  engine::RectTransform& r = Target("Play", {0, 0}, {300, 150});
  auto& button = r.gameObject().AddComponent<Button>();
  // Without a fade the tint jumps to its new colour, so one frame after the press is enough to
  // read it.
  button.colors.fadeDuration = 0.0f;
  int clicks = 0;
  button.onClick.Subscribe([&] { ++clicks; });
  const auto* image = r.gameObject().GetComponent<engine::Image>();

  pointer_->Press(Screen({0, 0}));
  Frames(1);
  EXPECT_EQ(image->transitionTint, button.colors.pressedColor);
  EXPECT_EQ(image->color, Color::white());  // the graphic's own colour is left alone
  pointer_->Release();
  Frames(1);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(image->transitionTint, button.colors.normalColor);

  struct Case {
    const char* name;
    bool own, group;
  };
  // The group sits on the canvas, an ancestor of the button, so the second case blocks the button
  // through its parent while its own flag stays true.
  auto& group = canvas_->gameObject().AddComponent<engine::CanvasGroup>();
  for (const Case c :
       {Case{"not interactable", false, true}, Case{"in a group that is not", true, false}}) {
    button.SetInteractable(c.own);
    group.interactable = c.group;
    Tap({0, 0});
    EXPECT_EQ(clicks, 1) << c.name;
    EXPECT_EQ(image->transitionTint, button.colors.disabledColor) << c.name;
  }
  button.SetInteractable(true);
  group.interactable = true;
  // The group's flag is a plain field, so a frame runs before the tint is expected to follow it.
  Frames(1);
  EXPECT_EQ(image->transitionTint, button.colors.normalColor);
}

TEST_F(WidgetTest, ScaleTransitionShrinksWhilePressedAndComesBack) {
  engine::RectTransform& r = Target("Cell", {0, 0}, {200, 200});
  // Starting from 2 shows that pressedScale multiplies the object's own scale: 2 * 0.5 gives 1
  // while pressed, and the release has to restore 2, not 1.
  r.transform().SetLocalScale({2, 2, 1});
  auto& button = r.gameObject().AddComponent<Button>();
  button.transition = Selectable::Transition::Scale;
  button.pressedScale = 0.5f;
  pointer_->Press(Screen({0, 0}));
  Frames(10);  // the fade (0.1 s) is over
  EXPECT_NEAR(r.transform().localScale().x, 1.0f, 1e-3f);
  pointer_->Release();
  Frames(10);
  EXPECT_NEAR(r.transform().localScale().x, 2.0f, 1e-3f);
}

TEST_F(WidgetTest, AToggleFlipsOnClickAndShowsItsMark) {
  engine::RectTransform& r = Target("Sound", {0, 0}, {200, 200});
  auto& toggle = r.gameObject().AddComponent<engine::Toggle>();
  auto& mark = Box("Mark", {0, 0}, {100, 100}, &r).gameObject().AddComponent<engine::Image>();
  // The mark covers the centre, where the taps land; taking it out of raycasts lets them hit the
  // toggle's own image.
  mark.raycastTarget = false;
  toggle.graphic = &mark;
  std::vector<bool> values;
  toggle.onValueChanged.Subscribe([&](bool on) { values.push_back(on); });
  Frames(1);
  EXPECT_TRUE(mark.enabled());
  Tap({0, 0});
  Tap({0, 0});
  // The first tap reports false, so a new toggle starts switched on.
  EXPECT_EQ(values, (std::vector<bool>{false, true}));
  // The second argument turns the notification off: the mark still changes at once, but no third
  // value is recorded.
  toggle.SetIsOn(false, false);
  EXPECT_FALSE(mark.enabled());
  EXPECT_EQ(values.size(), 2u);
}

// One press on the slider and the value it should give for a fill direction.
struct SliderCase {
  const char* name;
  Slider::Direction direction;
  glm::vec2 press;  // canvas units from the centre of an 800 x 800 slider
  float value;      // in the range 0..10
};

TEST_F(WidgetTest, ASliderTakesItsValueFromThePointerInEveryDirection) {
  using D = Slider::Direction;
  // A press at -200 is 200 units from the left edge of 800, a quarter of the way: 2.5 of 10 from
  // left to right, and 7.5 when the direction is reversed.
  const SliderCase cases[] = {
      {"left to right", D::LeftToRight, {-200, 0}, 2.5f},
      {"right to left", D::RightToLeft, {-200, 0}, 7.5f},
      {"bottom to top", D::BottomToTop, {0, 200}, 7.5f},
      {"top to bottom", D::TopToBottom, {0, 200}, 2.5f},
      {"past the end is clamped", D::LeftToRight, {390, 0}, 9.875f},
  };
  engine::RectTransform& r = Target("Volume", {0, 0}, {800, 800});
  auto& slider = r.gameObject().AddComponent<Slider>();
  slider.SetRange(10, 0);  // swapped into 0..10
  engine::RectTransform& fill = Box("Fill", {0, 0}, {0, 0}, &r);
  slider.fillRect = &fill;
  std::vector<float> changes;
  slider.onValueChanged.Subscribe([&](float v) { changes.push_back(v); });
  for (const SliderCase& c : cases) {
    slider.direction = c.direction;
    Tap(c.press);
    EXPECT_NEAR(slider.value(), c.value, 1e-3f) << c.name;
    const bool horizontal = c.direction == D::LeftToRight || c.direction == D::RightToLeft;
    const float filled = horizontal ? fill.rect().width : fill.rect().height;
    // The fill covers the same share of the slider as the value does of its range, along the
    // active axis: 2.5 of 10 is 200 of 800 units.
    EXPECT_NEAR(filled, 800.0f * c.value / 10.0f, 0.01f) << c.name;
  }
  EXPECT_EQ(changes.size(), 4u);  // the two 7.5 presses change it once

  // Dragging follows the pointer from the first move, without a threshold; whole numbers.
  slider.direction = D::LeftToRight;
  slider.SetWholeNumbers(true);
  pointer_->Press(Screen({-400, 0}));
  Frames(1);
  EXPECT_EQ(slider.value(), 0.0f);
  pointer_->MoveTo(Screen({-390, 0}));  // 5 pixels: under the threshold, still a drag
  Frames(1);
  pointer_->MoveTo(Screen({-10, 0}));  // 4.875, rounded
  Frames(1);
  EXPECT_EQ(slider.value(), 5.0f);
  pointer_->Release();
  Frames(1);
  // NaN fails every ordered comparison, so it can slip through a plain clamp. The slider must
  // neither store it nor keep the old 5, but end at 0, the bottom of the range.
  slider.SetValue(std::nanf(""));
  EXPECT_EQ(slider.value(), 0.0f);
}

}  // namespace
