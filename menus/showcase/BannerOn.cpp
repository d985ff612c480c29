/*
 * Moves a button through two positions with a chain of coroutines, keeping its progress in flags
 * so that Resume can restart the current leg. OnEnable does nothing until Start has found the
 * button's rectangle, nor after the last stop.
 */
#include "menus/showcase/BannerOn.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "foundation/widgets/AnimatedButton.h"

void BannerOn::Start() {
  if (!uiButton) return;
  rect_ = uiButton->gameObject().GetComponent<engine::RectTransform>();
  if (!rect_) return;
  begun_ = true;
  startedAt_ = engine::Time::time();
  Resume();
}

void BannerOn::OnEnable() {
  if (begun_ && !done_) Resume();
}

void BannerOn::Resume() {
  StopAllCoroutines();
  if (onSecond_) {
    StartCoroutine(MoveTo(secondPosition, 0.0f, false));
    return;
  }
  // Time already spent counts: shown again 1.5 s after the start, the slide waits 2.5 s more; from
  // 4 s on it waits none.
  const float waited = engine::Time::time() - startedAt_;
  StartCoroutine(MoveTo(initialPosition, std::max(kStartDelay - waited, 0.0f), true));
}

engine::Routine BannerOn::MoveTo(glm::vec2 target, float delay, bool thenSecond) {
  co_await engine::WaitForSeconds{delay};
  while (rect_) {
    const glm::vec2 at = rect_->anchoredPosition();
    const glm::vec2 left = target - at;
    if (glm::dot(left, left) <= kCloseEnough) break;
    // Clamped so that a long frame lands on the target and not past it: at speed 3, a 0.5 s frame
    // would give 1.5.
    const float step = std::clamp(moveSpeed * engine::Time::deltaTime(), 0.0f, 1.0f);
    rect_->SetAnchoredPosition(at + left * step);
    co_await engine::NextFrame{};
  }
  co_await engine::WaitForSeconds{kPauseAtStop};
  if (thenSecond) {
    onSecond_ = true;
    StartCoroutine(MoveTo(secondPosition, 0.0f, false));
  } else {
    done_ = true;
  }
}
