#pragma once

#include <string_view>

class PlayerPersistentData;

// The first-generation screens' purchase of an item on a tap, without a confirmation
// dialog: the price is paid and the item key owned. An item the player owns for good
// already is not paid for again (a trial or the vehicle ticket does not count as owning).
namespace item_purchase {

bool OwnedForGood(const PlayerPersistentData& store, std::string_view itemString);
// True when the item is owned afterwards: bought now, or owned already (nothing paid);
// false when the coins do not cover the price.
bool Buy(PlayerPersistentData& store, std::string_view itemString, int price);

}  // namespace item_purchase
