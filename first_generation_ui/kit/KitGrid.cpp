/*
 * Places the active children in cells by counting them, then fits the grid's height to the rows
 * used.
 */
#include "first_generation_ui/kit/KitGrid.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

void KitGrid::Reposition() {
  auto* self = gameObject().GetComponent<engine::RectTransform>();
  if (!self) return;
  int placed = 0;
  for (int i = 0; i < transform().childCount(); ++i) {
    engine::Transform& childTransform = *transform().GetChild(i);
    auto* child = childTransform.gameObject().GetComponent<engine::RectTransform>();
    // Skipped children do not advance `placed`, so they leave no gap.
    if (!child || !childTransform.gameObject().activeSelf()) continue;
    const int column = maxPerLine > 0 ? placed % maxPerLine : placed;
    const int row = maxPerLine > 0 ? placed / maxPerLine : 0;
    child->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    child->SetPivot({0.5f, 0.5f});
    // Cell centres, with y going down: at 3 per line and 200-unit cells, the fifth child (placed =
    // 4) is in column 1, row 1, at (300, -300).
    child->SetAnchoredPosition({(static_cast<float>(column) + 0.5f) * cellWidth,
                                -(static_cast<float>(row) + 0.5f) * cellHeight});
    ++placed;
  }
  // Rounds up: 7 children at 3 per line need 3 rows.
  const int rows = maxPerLine > 0 ? (placed + maxPerLine - 1) / maxPerLine : std::min(placed, 1);
  if (maxPerLine > 0)
    self->SetSizeDelta({self->sizeDelta().x, static_cast<float>(rows) * cellHeight});
}
