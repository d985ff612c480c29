/*
 * Sells an item against the player's save, reporting whether it is owned afterwards.
 */
#include "first_generation_ui/ItemPurchase.h"

#include <algorithm>

#include "foundation/save/PlayerPersistentData.h"

namespace item_purchase {

bool OwnedForGood(const PlayerPersistentData& store, std::string_view itemString) {
  const auto owned = store.listShopItemOwned();
  return std::find(owned.begin(), owned.end(), itemString) != owned.end();
}

bool Buy(PlayerPersistentData& store, std::string_view itemString, int price) {
  // Ownership is tested first, so a repeated tap never reaches checkBuy.
  if (OwnedForGood(store, itemString)) return true;
  if (!store.checkBuy(price)) return false;
  // Unlocked only once checkBuy has succeeded; a refusal leaves the item list untouched.
  store.unlockItem(itemString);
  return true;
}

}  // namespace item_purchase
