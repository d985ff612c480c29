#pragma once

#include <string_view>

#include "foundation/save/PlayerKeys.h"

// The stock of each consumable kit, stored under the kit's item key ("KIT1" to "KIT3"). No
// lower bound: callers check the amount before consuming.
class KitStock {
 public:
  static int Amount(std::string_view kitName) { return ReadKey(player_keys::KitStock(kitName)); }
  static void Consume(std::string_view kitName) { Add(kitName, -1); }
  static void Add(std::string_view kitName, int amount) {
    WriteKey(player_keys::KitStock(kitName), Amount(kitName) + amount);
  }
};
