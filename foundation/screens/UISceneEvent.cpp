/*
 * Counts the open full screens and ties the menu hub's bars to that count. OnOpenClick and
 * OnExitClick read the count before SceneOn and SceneOff change it, so the order of the two calls
 * in each matters. MenuOff and BarsBack tween the same bars in opposite directions, and both first
 * stop whatever the other left running. A return of the bars may also sit in a timer, held in
 * pendingMenuOn_.
 */
#include "foundation/screens/UISceneEvent.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiTweens.h"
#include "foundation/screens/UIScene.h"

namespace {

constexpr float kButtonStagger = 0.05f;  // seconds between two middle buttons

// Eased by `curve` on real time; a curve without two keys cannot ease (it would hold the
// bars still), so those get a straight line.
engine::Tweener Styled(engine::Tweener tween, const engine::AnimationCurve& curve) {
  if (curve.length() >= 2) {
    tween.SetEase(curve);
  } else {
    tween.SetEase(engine::Ease::Linear);
  }
  return tween.SetUpdate(engine::UpdateClock::Real);
}

}  // namespace

void UISceneEvent::OnOpenClick(UIScene& scene) {
  // The count does not include this screen yet, so 0 means that the hub was showing until now.
  if (baseStackCount == 0) MenuOff();
  SceneOn(scene);
}

void UISceneEvent::OnExitClick(UIScene& scene) {
  // The closing screen is still counted here, so 1 means that it is the last one.
  if (baseStackCount == 1) MenuOn(scene);
  SceneOff(scene);
}

void UISceneEvent::KillBarTweens() {
  // The timer goes too, or a return scheduled earlier could bring the bars in after they were sent
  // away.
  engine::Timers::Cancel(pendingMenuOn_);
  for (const auto& bar : {rightArea, leftArea, belowArea})
    if (bar) engine::Tween::Kill(bar);
  for (const auto& button : middleButtons)
    if (button) engine::Tween::Kill(button);
}

void UISceneEvent::MenuOff() {
  KillBarTweens();
  // Targets are absolute and signed by side: with outPos 300 the right bar goes to x 300, the left
  // one to x -300 and the lower one to y -300.
  if (rightArea) Styled(engine::DOAnchorPosX(*rightArea, outPos, duration), easeOff);
  if (leftArea) Styled(engine::DOAnchorPosX(*leftArea, -outPos, duration), easeOff);
  if (belowArea) Styled(engine::DOAnchorPosY(*belowArea, -outPos, duration), easeOff);
  for (std::size_t i = 0; i < middleButtons.size(); ++i)
    if (middleButtons[i])
      Styled(engine::DOScale(*middleButtons[i], 0.0f, duration), easeOff)
          .SetDelay(static_cast<float>(i) * kButtonStagger);
}

void UISceneEvent::MenuOn(const UIScene& scene) {
  engine::Timers::Cancel(pendingMenuOn_);
  if (scene.wipedList.empty()) {
    // With no wiped elements there is no slide to wait for, so the bars return at once.
    BarsBack();
    return;
  }
  pendingMenuOn_ = engine::Timers::After(
      menuWaitTime, engine::TimeClock::Real,
      [this] {
        // Reads the count again when the timer fires, since a screen may have opened during the
        // wait.
        if (baseStackCount == 0) BarsBack();
      },
      id());
}

void UISceneEvent::BarsBack() {
  KillBarTweens();
  if (rightArea) Styled(engine::DOAnchorPosX(*rightArea, 0.0f, duration), easeOn);
  if (leftArea) Styled(engine::DOAnchorPosX(*leftArea, 0.0f, duration), easeOn);
  if (belowArea) Styled(engine::DOAnchorPosY(*belowArea, 0.0f, duration), easeOn);
  const std::size_t n = middleButtons.size();
  // The stagger runs backwards from MenuOff, so the button that left last returns first. With four
  // buttons the delays are 0.15, 0.1, 0.05 and 0 s.
  for (std::size_t i = 0; i < n; ++i)
    if (middleButtons[i])
      Styled(engine::DOScale(*middleButtons[i], 1.0f, duration), easeOn)
          .SetDelay(static_cast<float>(n - 1 - i) * kButtonStagger);
}

void UISceneEvent::SceneOn(UIScene& scene) {
  ++baseStackCount;
  scene.gameObject().SetActive(true);
  scene.PlayIn(wipeDuraton, popDuration);
}

void UISceneEvent::SceneOff(UIScene& scene) {
  --baseStackCount;
  scene.MaskBack();
  // The completion callback outlives this call, so it keeps a Ref to the panel and tests it before
  // use.
  const engine::Ref<engine::GameObject> panel = &scene.gameObject();
  engine::Tweener last;
  for (std::size_t i = 0; i < scene.wipedList.size(); ++i)
    if (const auto& wiped = scene.wipedList[i])
      last = engine::DOAnchorPos(*wiped, scene.wipedHome(i), wipeDuraton)
                 .SetEase(engine::Ease::InBack)
                 .SetUpdate(engine::UpdateClock::Real);
  // The slides start together and share one duration, so the end of the last one stands for all.
  // Without any wiped element `last` stays a default tweener, and the panel is deactivated right
  // away.
  if (last.IsActive()) {
    last.OnComplete([panel] {
      if (panel) panel->SetActive(false);
    });
  } else {
    scene.gameObject().SetActive(false);
  }
  scene.HidePopped(true);
}
