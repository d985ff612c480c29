/*
 * Answers whether an item is usable by joining three sources: the permanent list, the vehicle
 * ticket and the free trials.
 */
#include "foundation/save/ItemOwnership.h"

#include <algorithm>

#include "foundation/save/FreeTrials.h"
#include "foundation/save/PlayerKeys.h"
#include "foundation/save/VehicleTicket.h"

std::vector<std::string> ItemOwnership::Owned() {
  return ReadKey(player_keys::ShopItemOwned);
}

void ItemOwnership::Unlock(std::string_view key) {
  auto keys = Owned();
  keys.emplace_back(key);
  WriteKey(player_keys::ShopItemOwned, keys);
}

bool ItemOwnership::Has(std::string_view key, int id) {
  if (id == -1) return true;
  // The match is on "VEHICLE" anywhere in the key, so a vehicle's key must contain that text for
  // the ticket to cover it.
  if (key.find("VEHICLE") != std::string_view::npos && VehicleTicket::IsRunning()) return true;
  const auto owned = Owned();
  return std::find(owned.begin(), owned.end(), key) != owned.end() || FreeTrials::Has(key);
}
