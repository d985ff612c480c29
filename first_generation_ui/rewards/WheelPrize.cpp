/*
 * Turns a segment's code into a prize. A positive code is paid as that many coins; an item code
 * picks from the kind's pool after what the player owns for good is taken out. Draw only reads the
 * catalogue and the player data, so granting the prize is left to the caller.
 */
#include "first_generation_ui/rewards/WheelPrize.h"

#include <vector>

#include "engine/core/Random.h"
#include "first_generation_ui/ItemPurchase.h"
#include "foundation/catalogue/GameData.h"

namespace wheel_prize {

std::optional<SHOP_TYPE> ItemKind(int code) {
  switch (code) {
    case -1:
      return SHOP_TYPE::DOLL;
    case -2:
      return SHOP_TYPE::VEHICLE;
    case -3:
      return SHOP_TYPE::PROP;
    case -4:
      return SHOP_TYPE::KIT;
    default:
      return std::nullopt;
  }
}

Prize Draw(int code, const GameData& catalogue, const PlayerPersistentData& store) {
  Prize prize;
  if (code > 0) {
    prize.coins = code;
    return prize;
  }
  const auto kind = ItemKind(code);
  // Code 0 and codes below -4 end here with the default prize: 0 coins, no kind, id -1.
  if (!kind) return prize;
  const std::vector<ItemTemplate>* pool = catalogue.PoolOf(*kind);
  if (!pool) return prize;
  std::vector<const ItemTemplate*> left;
  for (const ItemTemplate& entry : *pool)
    if (!item_purchase::OwnedForGood(store, ItemKey(*kind, entry.id))) left.push_back(&entry);
  // This check also keeps the random index below valid: with three entries left it is 0, 1 or 2.
  if (left.empty()) {
    prize.coins = kAllOwnedCoins;
    return prize;
  }
  const ItemTemplate& won =
      *left[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(left.size())))];
  prize.kind = *kind;
  prize.itemId = won.id;
  prize.itemName = won.itemName;
  return prize;
}

}  // namespace wheel_prize
