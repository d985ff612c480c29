/*
 * Turns a tap on a list cell into trying on, buying or watching an ad. The price path spends
 * nothing itself: it compares the coins with the price and hands the cell to the popup, where the
 * purchase is confirmed. The ad path writes its progress to PlayerPersistentData first and touches
 * the cell's widgets afterwards, so the saved state does not depend on the cell. Start looks up
 * the popup's loader, without which a price tap on anything but a kit ends early.
 */
#include "menus/inventory/Inventory_GridItemEvent.h"

#include <fmt/format.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/lists/IngameShop_GridItemEvent.h"
#include "foundation/lists/KitItem.h"
#include "foundation/lists/Recycled_ShopItemUI.h"
#include "foundation/lists/RewardOnlyItems.h"
#include "foundation/save/PlayerPersistentData.h"
#include "foundation/screens/NoticePanel.h"
#include "foundation/screens/NoticeTexts.h"
#include "foundation/screens/PopUpEvent.h"
#include "foundation/screens/UIScene.h"
#include "foundation/wiring/ItemPreview.h"
#include "menus/inventory/InventoryUi.h"
#include "menus/inventory/PurchasePopUp_DataLoad.h"
#include "menus/shop/BuyBooster_DataLoad.h"
#include "services/VelmoBridge.h"

void Inventory_GridItemEvent::Start() {
  GridItemEvent::Start();
  if (UIScene* popup = purchasePopUp.get())
    dataLoad = popup->gameObject().GetComponent<PurchasePopUp_DataLoad>();
}

bool Inventory_GridItemEvent::ClickAction(engine::PointerEventData& /*eventData*/,
                                          engine::GameObject& clicked) {
  // The result is true whether or not the tap hit a cell or a known tag.
  Recycled_ShopItemUI* cell = IngameShop_GridItemEvent::CellOf(clicked);
  if (!cell) return true;
  if (clicked.CompareTag("FirstItem"))
    cell->clickInventoryItem(propClickedIndex);
  else if (clicked.CompareTag("SecondItem"))
    PressPrice(*cell);
  else if (clicked.CompareTag("ThirdItem"))
    WatchAd(*cell);
  return true;
}

void Inventory_GridItemEvent::PressPrice(Recycled_ShopItemUI& cell) {
  const PlayerPersistentData* store = PlayerPersistentData::instance();
  if (!store) return;
  // Equal amounts pass: with a price of 500, 500 coins go on to the purchase and 499 bring the
  // notice.
  if (store->Coin() < cell.price) {
    if (InventoryUi* screen = inventory.get()) screen->PressedOther();
    NoticePanel::Instance().Show(NoticeTexts::kNotEnoughCoinInventory);
    return;
  }
  // Kits have their own offer and never reach the purchase popup; a kit cell without a KitItem
  // component does nothing.
  if (cell.shopType == SHOP_TYPE::KIT) {
    if (KitItem* kit = cell.gameObject().GetComponent<KitItem>()) BuyBooster_DataLoad::Offer(*kit);
    return;
  }
  PurchasePopUp_DataLoad* popup = dataLoad.get();
  if (!popup || !purchasePopUp) return;
  // Filled before it opens, so the popup already holds this item when it appears.
  popup->IngameShopDialog(cell);
  PopUpEvent::Instance().OnOpenClick(*purchasePopUp);
  if (InventoryUi* screen = inventory.get())
    if (ItemPreview* preview = screen->preview()) preview->HideModelTest();
  // The same call as a tap on the cell itself, so pressing the price also picks the item.
  cell.clickInventoryItem(propClickedIndex);
}

void Inventory_GridItemEvent::WatchAd(Recycled_ShopItemUI& cell) {
  // A reward-only item names its source there instead.
  if (reward_only::SourceOf(cell.itemString)) return;
  VelmoBridge* facade = VelmoBridge::instance();
  if (!facade) {
    engine::Log::Warning("inventory: no service facade for the unlock ad");
    return;
  }
  // The callback holds its own key and count and only a Ref to the cell, because the cell may be
  // gone by the time the ad ends.
  facade->ShowRewarded(
      [key = cell.itemString, needed = cell.totalWatchAds,
       target = engine::Ref<Recycled_ShopItemUI>(cell)] { CountWatchedAd(key, needed, target); });
}

void Inventory_GridItemEvent::CountWatchedAd(const std::string& itemString, int needed,
                                             const engine::Ref<Recycled_ShopItemUI>& cell) {
  PlayerPersistentData* store = PlayerPersistentData::instance();
  if (!store || itemString.empty()) return;
  const int watched = store->getTotalWatched(itemString) + 1;
  store->setTotalWatched(itemString, watched);
  // With 3 ads needed and 2 stored, this ad makes 3 and unlocks. A count already past the target
  // unlocks as well.
  const bool unlocked = watched >= needed;
  if (unlocked) store->unlockItem(itemString);
  // The count and the unlock are stored by now, so a vanished cell loses only the display.
  Recycled_ShopItemUI* live = cell.get();
  if (!live) return;
  if (live->labelWatchAds) live->labelWatchAds->text = fmt::format("{}/{}", watched, needed);
  if (!unlocked) return;
  if (live->locker) live->locker->SetActive(false);
  if (live->selectBtn) live->selectBtn->SetActive(true);
  live->unlock();
}
