/*
 * Puts a screen's elements at rest and animates them in; the classes that open and close it choose
 * the durations. PlayIn starts from the state that OnStart sets up, and HidePopped returns the
 * popped elements to it. The wiped elements' slide back is run by UISceneEvent, which asks
 * wipedHome for the targets.
 */
#include "foundation/screens/UIScene.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiTweens.h"

void UIScene::OnStart() {
  for (std::size_t i = 0; i < wipedList.size(); ++i)
    if (wipedList[i]) wipedList[i]->SetAnchoredPosition(wipedHome(i));
  for (const auto& popped : poppedList)
    if (popped) popped->SetLocalScale(glm::vec3(0.0f));
  gameObject().SetActive(false);
  if (isPopUp) transform().SetLocalScale(glm::vec3(0.0f));
}

void UIScene::OnClosed() {
  // Listeners run after the panel is inactive, so they already see it closed.
  gameObject().SetActive(false);
  closedEvent.Invoke();
}

void UIScene::MaskBack() {
  if (bgMask) bgMask->transform().SetParent(&transform());
}

void UIScene::PlayIn(float wipeDuration, float popDuration) {
  for (const auto& wiped : wipedList)
    if (wiped)
      engine::DOAnchorPos(*wiped, glm::vec2(0.0f), wipeDuration)
          .SetEase(engine::Ease::OutBack)
          .SetUpdate(engine::UpdateClock::Real);
  // The pops wait for the slide and then follow each other. With popStepTime 0.25 and a wipe of
  // 0.3, element 2 starts at 0.25 × 2 + 0.3 = 0.8 s. A null entry still uses up its step.
  for (std::size_t i = 0; i < poppedList.size(); ++i)
    if (poppedList[i])
      engine::DOScale(*poppedList[i], 1.0f, popDuration)
          .SetEase(engine::Ease::OutBack)
          .SetDelay(popStepTime * static_cast<float>(i) + wipeDuration)
          .SetUpdate(engine::UpdateClock::Real);
}

void UIScene::HidePopped(bool complete) {
  for (const auto& popped : poppedList) {
    if (!popped) continue;
    // Kill comes before the scale is set; a tween still running or waiting out its delay would
    // otherwise scale the element up again.
    engine::Tween::Kill(popped, complete);
    popped->SetLocalScale(glm::vec3(0.0f));
  }
}

glm::vec2 UIScene::wipedHome(std::size_t index) const {
  return index < wipedPosList.size() ? wipedPosList[index] : glm::vec2(0.0f);
}
