/*
 * Gives the picker's cells their press animation and click. The object hit is often a child of a
 * cell, so both paths first go through CellOf to find the cell that owns it.
 */
#include "foundation/lists/IngameShop_GridItemEvent.h"

#include "engine/core/GameObject.h"
#include "foundation/lists/Recycled_ShopItemUI.h"

namespace {

void Scale(const engine::Ref<engine::GameObject>& held, float scale) {
  if (!held) return;
  // The whole cell is scaled, not just the child that was hit; an object outside a cell is left
  // alone.
  if (Recycled_ShopItemUI* cell = IngameShop_GridItemEvent::CellOf(*held))
    cell->transform().SetLocalScale(glm::vec3(scale, scale, 1.0f));
}

}  // namespace

Recycled_ShopItemUI* IngameShop_GridItemEvent::CellOf(engine::GameObject& hit) {
  // Starts at the hit object and climbs to the root, so the nearest enclosing cell wins.
  for (engine::Transform* t = &hit.transform(); t; t = t->parent())
    if (auto* cell = t->gameObject().GetComponent<Recycled_ShopItemUI>()) return cell;
  return nullptr;
}

bool IngameShop_GridItemEvent::ClickAction(engine::PointerEventData& /*eventData*/,
                                           engine::GameObject& clicked) {
  Recycled_ShopItemUI* cell = CellOf(clicked);
  if (!cell) return false;
  cell->clickItem(propClickedIndex);
  return true;
}

void IngameShop_GridItemEvent::UpAction() {
  Scale(holding, 1.0f);
}

void IngameShop_GridItemEvent::DownAction() {
  Scale(holding, popDownScale);
}
