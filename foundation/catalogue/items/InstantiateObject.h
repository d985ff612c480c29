#pragma once

#include <string>

#include "foundation/catalogue/items/ItemBuyByCoin.h"

// An item with a number within its kind (dolls, vehicles, kits, props). Set on the template.
class InstantiateObject : public ItemBuyByCoin {
 public:
  int id = 0;
  int totalWatchToUnlock = 0;  // rewarded ads that unlock it
  std::string itemName;        // display name
  bool isHide = false;         // left out of the inventory lists and the free-trial offers
};
