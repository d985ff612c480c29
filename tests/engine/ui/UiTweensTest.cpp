/*
 * Starts tweens on live UI objects, steps frames and checks the values midway, at the end, after
 * one tween replaces another and while game time stands still. Tweens advance only as Frames runs,
 * so each check depends on the frames counted before it.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

class UiTweensTest : public ui_test::UiTest {};

TEST_F(UiTweensTest, ShortcutsDriveTheirValuesToTheEnd) {
  engine::RectTransform& r = Target("Bar", {0, 0}, {100, 100});
  auto& image = *r.gameObject().GetComponent<engine::Image>();
  auto& text = Box("Label", {0, 0}, {100, 100}).gameObject().AddComponent<engine::Text>();
  auto& group = r.gameObject().AddComponent<engine::CanvasGroup>();
  image.SetFillAmount(0.0f);

  engine::DOAnchorPos(r, {300, -200}, 0.5f).SetEase(engine::Ease::Linear);
  engine::DOSizeDelta(r, {400, 50}, 0.5f);
  engine::DOFillAmount(image, 1.0f, 0.5f).SetEase(engine::Ease::Linear);
  engine::DOFade(text, 0.0f, 0.5f);
  engine::DOFade(group, 0.25f, 0.5f).SetUpdate(engine::UpdateClock::Real);
  // At 60 frames per second this is about 0.27 s of 0.5 s, so x is near 160 of 300; the bounds
  // leave room for a frame more or less.
  Frames(16);  // past a quarter of the way
  EXPECT_GT(r.anchoredPosition().x, 60.0f);
  EXPECT_LT(r.anchoredPosition().x, 240.0f);
  EXPECT_GT(image.fillAmount(), 0.2f);
  EXPECT_LT(image.fillAmount(), 0.8f);
  Frames(20);
  // Exact equality: a finished tween must land on its end value, not close to it.
  EXPECT_EQ(r.anchoredPosition(), glm::vec2(300, -200));
  EXPECT_EQ(r.sizeDelta(), glm::vec2(400, 50));
  EXPECT_EQ(image.fillAmount(), 1.0f);
  EXPECT_EQ(text.color.a, 0.0f);
  EXPECT_EQ(group.alpha(), 0.25f);
}

TEST_F(UiTweensTest, OneAxisTweensReplaceEachOtherButLeaveTheOtherAxis) {
  engine::RectTransform& r = Target("Bar", {0, 0}, {100, 100});
  engine::DOAnchorPosY(r, -300, 0.2f);
  engine::DOAnchorPosX(r, 500, 0.2f);
  engine::DOAnchorPosX(r, -500, 0.2f);  // replaces the first x tween
  // Paused game time holds game-clock tweens; the real clock goes on.
  engine::Time::SetTimeScale(0.0f);
  auto& group = r.gameObject().AddComponent<engine::CanvasGroup>();
  engine::DOFade(group, 0.0f, 0.2f).SetUpdate(engine::UpdateClock::Real);
  Frames(20);
  EXPECT_EQ(r.anchoredPosition(), glm::vec2(0, 0));
  EXPECT_EQ(group.alpha(), 0.0f);
  engine::Time::SetTimeScale(1.0f);
  Frames(20);
  // Reaching y = -300 shows that the two x tweens left the y tween running.
  EXPECT_EQ(r.anchoredPosition(), glm::vec2(-500, -300));
  // A full-anchor tween replaces a running axis one.
  engine::DOAnchorPosX(r, 100, 0.2f);
  engine::DOAnchorPos(r, {7, 8}, 0.2f);
  Frames(20);
  EXPECT_EQ(r.anchoredPosition(), glm::vec2(7, 8));
  // Kill returns how many tweens it stopped; 0 means neither finished nor replaced ones linger on
  // the object.
  EXPECT_EQ(engine::Tween::Kill(r), 0);
}

}  // namespace
