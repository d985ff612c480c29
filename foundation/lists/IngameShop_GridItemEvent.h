#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/lists/WipeList_GridItemEvent.h"

class Recycled_ShopItemUI;

// The click handler of the item picker's grid: a tap on a cell is that cell's clickItem for
// the selection slot the picker is filling. A pressed cell shrinks until it is released. The
// grid scrolls in its view; the pager only brings it back to its start when a kind is shown,
// so the end of a drag turns no page.
class IngameShop_GridItemEvent : public WipeList_GridItemEvent {
 public:
  int propClickedIndex = 0;  // the selection slot being filled

  // The cell that `hit` belongs to (the object itself or an ancestor), or null.
  static Recycled_ShopItemUI* CellOf(engine::GameObject& hit);

 protected:
  bool ClickAction(engine::PointerEventData& eventData, engine::GameObject& clicked) override;
  void UpAction() override;
  void DownAction() override;
  void DragEndAction(engine::PointerEventData& /*eventData*/) override {}
};
