/*
 * Runs all element animations of a panel side by side and waits on one real-time timer as long as
 * the slowest, so one callback answers for the whole panel. Showing activates the object before
 * the animations start, while hiding deactivates it only after the wait, so the elements stay
 * visible as they leave.
 */
#include "foundation/screens/PanelBase.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Timers.h"

void PanelBase::ActiveMe(std::function<void()> callBack) {
  if (!gameObject().activeSelf()) gameObject().SetActive(true);
  for (const auto& anim : m_elementAnims)
    if (anim) anim->Show();
  engine::Timers::After(
      Longest(&UIElementAnim::_durationShow), engine::TimeClock::Real,
      [callBack = std::move(callBack)] {
        if (callBack) callBack();
      },
      id());
}

void PanelBase::DeActiveMe(std::function<void()> callBack) {
  for (const auto& anim : m_elementAnims)
    if (anim) anim->Hide();
  engine::Timers::After(
      Longest(&UIElementAnim::_durationHide), engine::TimeClock::Real,
      [this, callBack = std::move(callBack)] {
        if (gameObject().activeSelf()) gameObject().SetActive(false);
        if (callBack) callBack();
      },
      id());
}

float PanelBase::Longest(float UIElementAnim::*duration) const {
  // Starting from 0 gives an empty list, or one with only null entries, a zero wait. Durations of
  // 0.5 and 0.8 give 0.8.
  float longest = 0.0f;
  for (const auto& anim : m_elementAnims)
    if (anim) longest = std::max(longest, (*anim).*duration);
  return longest;
}
