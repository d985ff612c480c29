#pragma once

#include "foundation/lists/GridItemEvent.h"

// The coin shop's list: a tap on a cell's "SecondItem" runs that cell's offer
// (ShopPurchaseItem). A pressed cell shrinks to popDownScale until released.
class Shop_GridItemEvent : public GridItemEvent {
 protected:
  bool ClickAction(engine::PointerEventData& eventData, engine::GameObject& clicked) override;
  void UpAction() override;
  void DownAction() override;
};
