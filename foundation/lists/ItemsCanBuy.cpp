/*
 * Decides from current ownership and coins on each call; coins exactly equal to the price are
 * enough.
 */
#include "foundation/lists/ItemsCanBuy.h"

#include "foundation/lists/RewardOnlyItems.h"
#include "foundation/save/CoinWallet.h"
#include "foundation/save/ItemOwnership.h"

bool ItemsCanBuy::Contains(const std::string& itemString, int price) const {
  if (itemString.empty() || price <= 0 || reward_only::SourceOf(itemString)) return false;
  return !ItemOwnership::Has(itemString, 0) && CoinWallet::Count() >= price;
}
