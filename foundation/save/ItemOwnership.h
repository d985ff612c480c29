#pragma once

#include <string>
#include <string_view>
#include <vector>

// The items the player owns for good, stored under "ShopItemOwned" (doll 0 from the start).
class ItemOwnership {
 public:
  static std::vector<std::string> Owned();
  // Adds `key` to the list (a repeat of an owned key goes at the next read).
  static void Unlock(std::string_view key);
  // True, in this order, for id -1; for any vehicle while the ticket runs; for an owned key;
  // for a key on free trial.
  static bool Has(std::string_view key, int id);
};
