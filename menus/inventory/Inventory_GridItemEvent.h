#pragma once

#include "engine/core/Ref.h"
#include "foundation/lists/GridItemEvent.h"

class InventoryUi;
class PurchasePopUp_DataLoad;
class Recycled_ShopItemUI;
class UIScene;

// The inventory list's taps, by the tag of what was tapped on a cell: "FirstItem" (the cell)
// tries the item on; "SecondItem" (the price) opens the purchase popup, or the coin tab when
// the coins fall short; "ThirdItem" (the video button) counts a rewarded ad toward unlocking.
class Inventory_GridItemEvent : public GridItemEvent {
 public:
  int propClickedIndex = 0;  // passed on to the cells
  // Set on the list.
  engine::Ref<UIScene> purchasePopUp;
  engine::Ref<InventoryUi> inventory;
  engine::Ref<PurchasePopUp_DataLoad> dataLoad;  // taken from purchasePopUp when it starts

  void Start() override;

  // One completed rewarded ad toward the item `itemString` (`needed` unlock it): the count
  // stored under the key rises, and at `needed` the item is owned; `cell`, while it still
  // stands, shows the new count and then the unlock.
  static void CountWatchedAd(const std::string& itemString, int needed,
                             const engine::Ref<Recycled_ShopItemUI>& cell);

 protected:
  bool ClickAction(engine::PointerEventData& eventData, engine::GameObject& clicked) override;
  void UpAction() override {}
  void DownAction() override {}

 private:
  void PressPrice(Recycled_ShopItemUI& cell);
  void WatchAd(Recycled_ShopItemUI& cell);
};
