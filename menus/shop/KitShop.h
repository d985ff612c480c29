#pragma once

class KitItem;

// Selling kits: for coins at the cell's price, or free after a rewarded ad.
namespace KitShop {

// Adds `amount` units of the cell's kit. Free: added as it stands. For coins: charged
// KitItem::Cost(price, amount) when the coins cover it; otherwise the toast "Not enough coin,
// get more here" and the coin shop (the inventory's coin tab in the menu), and nothing is
// added. `isIngameShop`: the cell is the run's (its count shows the units bought). Whether
// the units were added.
bool Buy(KitItem& cell, int amount, bool isFree, bool isIngameShop);
// The cell's own video button: one unit for a completed rewarded ad.
void WatchForFree(KitItem& cell);

}  // namespace KitShop
