/*
 * Grows the row from its scroll offset: Update turns the offset into a signed step, and
 * CreateNewBtn picks the template and marks the step as filled for that side.
 */
#include "menus/pager/ScrollRectSnap.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/GameObject.h"

void ScrollRectSnap::Start() {
  positiveOrder_ = {0, 2, 1};
  negativeOrder_ = {2, 0, 1};
  existPos_.reset();
  existNeg_.reset();
}

void ScrollRectSnap::Update() {
  if (!ContentRect) return;
  posXContent = ContentRect->anchoredPosition().x;
  // Rounded to the nearest step: 100 / 65 = 1.54 gives 2, while offsets within half a step of the
  // origin give 0 and add nothing.
  k = static_cast<int>(std::nearbyint(posXContent / kStep));
  if (dragging || k == 0) return;
  CreateNewBtn(std::abs(k));
}

void ScrollRectSnap::CreateNewBtn(int step) {
  if (!ContentRect || step < 0 || step >= kSteps) return;
  const auto at = static_cast<std::size_t>(step);
  const bool positive = posXContent > 0.0f;
  if (positive ? existPos_[at] : existNeg_[at]) return;
  if (posXContent == 0.0f) return;
  // Step 4 uses slot 4 % 3 = 1: template 2 on the positive side, template 0 on the negative.
  const int kind = (positive ? positiveOrder_ : negativeOrder_)[at % 3];
  const engine::Prefab& button = ListBtn[static_cast<std::size_t>(kind)];
  // An empty template leaves the step unmarked, so it can be tried again.
  if (!button) return;
  (positive ? existPos_ : existNeg_).set(at);
  engine::GameObject* created = engine::Instantiate(button, &ContentRect->transform());
  if (!created) return;
  if (positive)
    created->transform().SetAsFirstSibling();
  else
    created->transform().SetAsLastSibling();
}
