/*
 * Checks when the menu's entrance animations start and where they move their widgets, on small
 * hierarchies built by hand under one canvas. Each test prepares an inactive object, sets up its
 * tweens and animation, and activates it last, because enabling is what starts the animation.
 * StartTimes then steps frames and notes when each tweener is first seen playing, so a measured
 * time is only as fine as one 0.01 s frame and the comparisons allow slightly more than that.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "first_generation_ui/animation/DialogAnimation.h"
#include "first_generation_ui/animation/MenuButtonAnimation.h"
#include "first_generation_ui/animation/PanelButtonAnimation.h"
#include "first_generation_ui/animation/ScaleAnimation.h"
#include "first_generation_ui/kit/KitGrid.h"
#include "tests/support/EngineTest.h"

namespace {

constexpr float kFrame = 0.01f;

class MenuAnimationTest : public testing_support::EngineTest {
 protected:
  MenuAnimationTest() : canvas_(engine::RectTransform::Create("Canvas")) {
    canvas_.gameObject().AddComponent<engine::Canvas>();
  }

  engine::RectTransform& Node(const char* name, engine::Transform& parent) {
    engine::RectTransform& rect = engine::RectTransform::Create(name, &parent);
    rect.SetSizeDelta({100.0f, 100.0f});
    return rect;
  }

  // Runs frames until `done` or `seconds` have passed; the first time each of `tweeners`
  // played, in real seconds from now (-1: never).
  std::vector<float> StartTimes(const std::vector<KitTweener*>& tweeners, float seconds) {
    // A negative value marks a tweener not yet seen playing, so only its first start is recorded.
    std::vector<float> started(tweeners.size(), -1.0f);
    const float from = engine::Time::unscaledTime();
    for (float t = 0.0f; t < seconds; t += kFrame) {
      // Sampling comes before the frame is run, so a tweener that already plays on entry gets 0
      // and not the time of one frame.
      for (std::size_t i = 0; i < tweeners.size(); ++i)
        if (started[i] < 0.0f && tweeners[i]->playing())
          started[i] = engine::Time::unscaledTime() - from;
      // Frames go on for the whole period even when all have started, which lets the callers check
      // the resting places afterwards.
      Frames(1, kFrame);
    }
    return started;
  }

  engine::RectTransform& canvas_;
};

TEST_F(MenuAnimationTest, FiveMenuButtonsRiseOneAfterAnotherTheLast048SecondsAfterTheFirst) {
  engine::RectTransform& menu = Node("Menu", canvas_.transform());
  // Kept inactive until the grid and the button list are filled, as the animation reads them when
  // it is enabled.
  menu.gameObject().SetActive(false);
  engine::RectTransform& row = Node("Row", menu.transform());
  auto& grid = row.gameObject().AddComponent<KitGrid>();
  grid.cellWidth = 300.0f;
  grid.cellHeight = 120.0f;
  grid.maxPerLine = 1;
  auto& animation = menu.gameObject().AddComponent<MenuButtonAnimation>();
  animation.gridButton = grid;
  std::vector<KitTweener*> tweeners;
  for (int i = 0; i < 5; ++i) {
    auto& tween = Node("Button", row.transform()).gameObject().AddComponent<TweenPosition>();
    animation.OutMenuButtons.emplace_back(tween);
    tweeners.push_back(&tween);
  }
  menu.gameObject().SetActive(true);
  auto& last = static_cast<TweenPosition&>(*tweeners.back());
  // With one cell per line of 300 by 120, the fifth centre lies at x = 300 / 2 = 150 and y = -(4 *
  // 120 + 60) = -540.
  EXPECT_EQ(last.to, glm::vec3(150.0f, -540.0f, 0.0f)) << "the grid's place of the fifth";
  EXPECT_EQ(last.value(), last.to - glm::vec3(0.0f, 200.0f, 0.0f)) << "all start 200 below";

  // The last button starts 0.48 s after the first and moves for 0.5 s, so 1.5 s covers the whole
  // sequence.
  const std::vector<float> started = StartTimes(tweeners, 1.5f);
  for (std::size_t i = 1; i < started.size(); ++i)
    EXPECT_NEAR(started[i] - started[i - 1], 0.12f, kFrame * 1.01f) << i;
  EXPECT_NEAR(started.back() - started.front(), 0.48f, kFrame * 1.01f);
  EXPECT_EQ(last.value(), last.to) << "every button ends where it stood";
  EXPECT_FLOAT_EQ(last.duration, 0.5f);
}

TEST_F(MenuAnimationTest, ADialogEnabledTwiceStartsFrom800BelowItsRestEachTime) {
  engine::RectTransform& root = Node("Dialog", canvas_.transform());
  root.gameObject().SetActive(false);
  root.gameObject().AddComponent<DialogAnimation>();
  engine::RectTransform& frame = Node("Frame", root.transform());
  frame.SetAnchoredPosition({0.0f, 100.0f});
  auto& tween = frame.gameObject().AddComponent<TweenPosition>();

  // The second pass shows that the rest position does not drift: each enabling has to start at 100
  // - 800 = -700 and aim for 100 again.
  for (int time = 0; time < 2; ++time) {
    root.gameObject().SetActive(true);
    EXPECT_EQ(tween.value(), glm::vec3(0.0f, -700.0f, 0.0f)) << "enabling " << time + 1;
    EXPECT_EQ(tween.to, glm::vec3(0.0f, 100.0f, 0.0f));
    EXPECT_FLOAT_EQ(tween.duration, 0.3f);
    // 40 frames make 0.4 s, a little past the tween's 0.3 s.
    Frames(40, kFrame);
    EXPECT_EQ(tween.value(), glm::vec3(0.0f, 100.0f, 0.0f)) << "at rest after 0.3 s";
    root.gameObject().SetActive(false);
  }
}

TEST_F(MenuAnimationTest, PanelButtonsPlayTheirOwnTweensInTurnAfterAShortWait) {
  engine::RectTransform& panel = Node("Panel", canvas_.transform());
  panel.gameObject().SetActive(false);
  auto& animation = panel.gameObject().AddComponent<PanelButtonAnimation>();
  std::vector<KitTweener*> tweeners;
  for (int i = 0; i < 3; ++i) {
    auto& tween = Node("Button", panel.transform()).gameObject().AddComponent<TweenPosition>();
    // Each tween brings its own path, and the animation must keep it: the third button has to end
    // at y = 2 * 100 = 200.
    tween.from = {-500.0f, 0.0f, 0.0f};
    tween.to = {0.0f, static_cast<float>(i) * 100.0f, 0.0f};
    animation.Buttons.emplace_back(tween);
    tweeners.push_back(&tween);
  }
  const float enabledAt = engine::Time::unscaledTime();
  panel.gameObject().SetActive(true);
  // StartTimes counts from its own call, so the time between enabling and that call is kept here
  // and added back below.
  const float firstFrame = engine::Time::unscaledTime() - enabledAt;
  const std::vector<float> started = StartTimes(tweeners, 1.5f);
  EXPECT_NEAR(started[0] + firstFrame, 0.02f, kFrame * 1.01f);
  // Two steps of 0.12 s lie between the first and the third button.
  EXPECT_NEAR(started[2] - started[0], 0.24f, kFrame * 1.01f);
  EXPECT_FLOAT_EQ(tweeners[1]->duration, 0.5f);
  EXPECT_EQ(static_cast<TweenPosition*>(tweeners[2])->value(), glm::vec3(0.0f, 200.0f, 0.0f));
}

TEST_F(MenuAnimationTest, AScaleAnimationPlaysItsOwnTweenerWhenNoneIsSet) {
  engine::RectTransform& button = Node("Button", canvas_.transform());
  button.gameObject().SetActive(false);
  auto& tween = button.gameObject().AddComponent<TweenScale>();
  tween.from = glm::vec3(0.5f);
  tween.to = glm::vec3(1.0f);
  // No tweener is assigned, so the animation has to find the TweenScale on its own object.
  button.gameObject().AddComponent<ScaleAnimation>();
  button.gameObject().SetActive(true);
  // Checked before any frame runs: enabling alone must set the duration, apply the starting scale
  // and start the tween.
  EXPECT_FLOAT_EQ(tween.duration, 0.4f);
  EXPECT_EQ(button.transform().localScale(), glm::vec3(0.5f));
  EXPECT_TRUE(tween.playing());
  Frames(50, kFrame);
  EXPECT_EQ(button.transform().localScale(), glm::vec3(1.0f));
}

}  // namespace
