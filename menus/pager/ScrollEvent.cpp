/*
 * Moves a row of pages by tweening its anchored x. Relative turns and snapping both end in
 * ChangeToPage, which limits the target, records it and replaces the running tween. currentMapPage
 * changes when the move begins, so quick repeated turns count from the page being approached.
 */
#include "menus/pager/ScrollEvent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiTweens.h"
#include "foundation/widgets/AnimatedButton.h"

namespace {

void SetHeight(engine::ScrollRect& scroll, float height) {
  if (auto* rect = scroll.gameObject().GetComponent<engine::RectTransform>())
    rect->SetSizeDelta({rect->sizeDelta().x, height});
}

}  // namespace

int ScrollEvent::pageCount() const {
  return baseGrid ? baseGrid->transform().childCount() : 0;
}

int ScrollEvent::NearestPage(float anchoredX) {
  // A row at -1700 gives 1.57 and so page 2.
  return static_cast<int>(std::nearbyint(anchoredX / -kPageWidth));
}

void ScrollEvent::ChangePage(int dir) {
  ChangePageWithDuration(dir, pageScrollDuration);
}

void ScrollEvent::ChangePageWithDuration(int dir, float duration) {
  ChangeToPage(currentMapPage + dir, duration);
}

void ScrollEvent::ChangeToPage(int pageIndex, float duration) {
  const int last = pageCount() - 1;
  // An empty row makes last -1, which would hand std::clamp a reversed range.
  if (!baseGrid || last < 0) {
    currentMapPage = 0;
    return;
  }
  currentMapPage = std::clamp(pageIndex, 0, last);
  // Two live tweens would both drive the row's x.
  move_.Kill();
  move_ = engine::DOAnchorPosX(*baseGrid, -kPageWidth * static_cast<float>(currentMapPage),
                               std::max(duration, 0.0f))
              .SetEase(pageScrollEase)
              .SetUpdate(engine::UpdateClock::Real);
}

void ScrollEvent::BackToNearestPage() {
  if (baseGrid) ChangeToPage(NearestPage(baseGrid->anchoredPosition().x), pageScrollDuration);
}

void ScrollEvent::InstantToFirstPage() {
  // A tween left running would pull the row away from the first page again.
  move_.Kill();
  if (baseGrid) baseGrid->SetAnchoredPosition({0.0f, baseGrid->anchoredPosition().y});
  currentMapPage = 0;
}

void ScrollEvent::ButtonExtend(AnimatedButton& button, engine::ScrollRect& scroll) {
  engine::Transform& shown = button.tf ? *button.tf : button.transform();
  // A tween still running on the button could overwrite the zero scale set next.
  engine::Tween::Kill(engine::Ref<engine::Object>(shown));
  shown.SetLocalScale(glm::vec3(0.0f));
  scroll.SetEnabled(true);
  SetHeight(scroll, kExtendedHeight);
}

void ScrollEvent::Collapse(engine::ScrollRect& scroll) {
  scroll.SetEnabled(false);
  if (scroll.content) scroll.content->SetAnchoredPosition({0.0f, 0.0f});
  SetHeight(scroll, kCollapsedHeight);
}
