/*
 * Returns a scroll view to its start, either by normalized position or by the content's anchored
 * position.
 */
#include "first_generation_ui/kit/KitScrollView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

void KitScrollView::ResetPosition() {
  auto* scroll = gameObject().GetComponent<engine::ScrollRect>();
  if (!scroll) return;
  scroll->StopMovement();
  // Vertically 1 is the top. Movement is stopped first so that leftover speed does not carry the
  // content away again.
  scroll->SetNormalizedPosition({0.0f, 1.0f});
}

void KitScrollView::ClearClipOffset() {
  auto* scroll = gameObject().GetComponent<engine::ScrollRect>();
  if (!scroll || !scroll->content) return;
  scroll->StopMovement();
  scroll->content->SetAnchoredPosition({0.0f, 0.0f});
}
