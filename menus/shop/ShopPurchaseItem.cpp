#include "menus/shop/ShopPurchaseItem.h"

#include "engine/core/Log.h"
#include "foundation/save/PlayerPersistentData.h"
#include "services/VelmoBridge.h"

void ShopPurchaseItem::ClickAds() {
  VelmoBridge* facade = VelmoBridge::instance();
  if (!facade) {
    engine::Log::Warning("coin shop: no service facade for the free coins");
    return;
  }
  // Paid even when the shop is gone when the ad closes.
  facade->ShowRewarded([] {
    if (PlayerPersistentData* store = PlayerPersistentData::instance())
      store->SetCoin(store->Coin() + kFreeCoins);
  });
}
