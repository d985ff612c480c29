/*
 * Adds kits to the player's saved data and refreshes the cell that sold them. A coin sale must
 * first pass the store's coin check, while a free one goes straight to the gain. WatchForFree
 * reaches the same path from the ad's callback.
 */
#include "menus/shop/KitShop.h"

#include "engine/core/Log.h"
#include "foundation/lists/KitItem.h"
#include "foundation/save/PlayerPersistentData.h"
#include "foundation/screens/NoticePanel.h"
#include "foundation/screens/NoticeTexts.h"
#include "foundation/wiring/CoinShopDoor.h"
#include "foundation/wiring/Seam.h"
#include "services/VelmoBridge.h"

namespace KitShop {

bool Buy(KitItem& cell, int amount, bool isFree, bool isIngameShop) {
  PlayerPersistentData* store = PlayerPersistentData::instance();
  // Refused before any coin step, so zero or negative units neither cost nor add anything.
  if (!store || amount <= 0) return false;
  if (!isFree) {
    const int cost = KitItem::Cost(cell.price, amount);
    // The kits are added only after this passes; on failure the player is told and sent to the
    // coin shop.
    if (!store->checkBuy(cost)) {
      NoticePanel::Instance().Show(NoticeTexts::kNotEnoughCoin);
      Seam<CoinShopDoor>::current().ShowCoinTab();
      if (!isIngameShop) cell.SetInfo();
      return false;
    }
    // The logged value is the plain product, not the charged cost: a price of 2.5 for 3 units logs
    // 7.5.
    if (VelmoBridge* facade = VelmoBridge::instance())
      facade->LogEvent("spend_virtual_currency",
                       EventParameters{{"virtual_currency_name", "gold"},
                                       {"value", cell.price * static_cast<float>(amount)},
                                       {"item_name", cell.itemString}});
  }
  store->GainKit(cell.itemString, amount);
  // A run's cell shows the units just bought, while an inventory cell redraws its information.
  if (isIngameShop)
    cell.ShowBought(amount);
  else
    cell.SetInfo();
  return true;
}

void WatchForFree(KitItem& cell) {
  VelmoBridge* facade = VelmoBridge::instance();
  if (!facade) {
    engine::Log::Warning("kit shop: no service facade for the free kit");
    return;
  }
  // The unit is stored by the kit's key even when the cell is gone when the ad closes.
  const engine::Ref<KitItem> target = cell;
  const std::string key = cell.itemString;
  facade->ShowRewarded([target, key] {
    if (KitItem* live = target.get()) {
      Buy(*live, 1, true, false);
    } else if (PlayerPersistentData* store = PlayerPersistentData::instance()) {
      // With no cell left to refresh, the unit goes straight into the store.
      store->GainKit(key, 1);
    }
  });
}

}  // namespace KitShop
