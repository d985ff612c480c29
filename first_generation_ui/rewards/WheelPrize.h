#pragma once

#include <optional>
#include <string>

#include "foundation/catalogue/items/ShopType.h"

class GameData;
class PlayerPersistentData;

// The first-generation lucky wheel's prizes. A segment's code is 0 (nothing), a number of
// coins (above 0), or an item of a kind: -1 doll, -2 vehicle, -3 prop, -4 kit.
namespace wheel_prize {

inline constexpr int kAllOwnedCoins = 5000;  // paid instead of an item when all are owned

struct Prize {
  int coins = 0;
  SHOP_TYPE kind = SHOP_TYPE::NONE;  // NONE: no item
  int itemId = -1;
  std::string itemName;
  std::string key() const { return ItemKey(kind, itemId); }
  bool item() const { return kind != SHOP_TYPE::NONE; }
};

// The item kind of a code, none for a code that names no item.
std::optional<SHOP_TYPE> ItemKind(int code);
// The prize a segment of `code` gives: for an item code, one entry of the kind's pool that
// the player does not own for good, drawn uniformly from the one random source, or
// kAllOwnedCoins coins when they own them all. Codes below -4 give nothing.
Prize Draw(int code, const GameData& catalogue, const PlayerPersistentData& store);

}  // namespace wheel_prize
