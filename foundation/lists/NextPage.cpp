/*
 * Tweens a grid sideways by one page per call, held inside its range.
 */
#include "foundation/lists/NextPage.h"

#include <algorithm>

#include "engine/ui/UiTweens.h"

namespace {

constexpr float kPageTurn = 0.5f;  // real seconds

}  // namespace

void NextPage::ChangePage(int dir) {
  if (!grid) return;
  // With pageSize 300 and fullSize 600, a forward turn from -450 aims at -750 and stops at -600.
  const float target = std::clamp(grid->anchoredPosition().x - pageSize * static_cast<float>(dir),
                                  -std::max(fullSize, 0.0f), 0.0f);
  engine::DOAnchorPosX(*grid, target, kPageTurn)
      .SetEase(engine::Ease::OutBack)
      .SetUpdate(engine::UpdateClock::Real);
}
