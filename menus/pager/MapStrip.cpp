/*
 * Sizes the row once at start, then each frame copies the scroll position to the slider and eases
 * the cards.
 */
#include "menus/pager/MapStrip.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"

glm::vec2 MapStrip::RowSize(int cards) {
  // Five cards give 5 × 300 + 550 = 2050 units of width.
  return {static_cast<float>(cards) * kCardWidth + kRowMargin, kRowHeight};
}

void MapStrip::Start() {
  if (!content) return;
  numMap = content->transform().childCount();
  content->SetSizeDelta(RowSize(numMap));
}

void MapStrip::Update() {
  // Set without notifying, so the slider's listeners do not react to the strip's own scrolling.
  if (Sliderr && scrollRect)
    Sliderr->SetValueWithoutNotify(scrollRect->horizontalNormalizedPosition());
  if (!content) return;
  engine::Transform& row = content->transform();
  for (int i = 0; i < row.childCount(); ++i)
    engine::DOScale(*row.GetChild(i), StartScale, kCardEase).SetEase(engine::Ease::Linear);
}
