/*
 * Reduces the catalogue and the player's save to four flags, one per kind of item, and scales the
 * menu dots by them. Start builds the price table and then refreshes; later coin changes only
 * refresh, reading the same table. Each refresh filters the keys through CheckItemStringCanBuy,
 * sets the flags, then updates the dots. A dot that registers in between is drawn from the flags
 * as they stand.
 */
#include "menus/notices/NoticeItemController.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/lists/RewardOnlyItems.h"
#include "foundation/save/PlayerPersistentData.h"
#include "foundation/wiring/FoundationHooks.h"
#include "menus/notices/DotNoticeItem.h"

namespace {

// Matches the kind as a substring, so "DOLL12" counts for "DOLL"; an empty list gives false.
bool AnyContains(const std::vector<std::string>& keys, std::string_view kind) {
  return std::any_of(keys.begin(), keys.end(), [kind](const std::string& key) {
    return key.find(kind) != std::string::npos;
  });
}

}  // namespace

int NoticeItemController::KeyNumber(std::string_view key) {
  long long number = 0;
  for (const char c : key) {
    if (c < '0' || c > '9') continue;
    number = number * 10 + (c - '0');
    // Checked after each digit, so the number is at most the int maximum before the next
    // multiplication and cannot overflow long long. "DOLL99999999999" yields the int maximum.
    if (number > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  }
  return static_cast<int>(number);
}

void NoticeItemController::Awake() {
  Singleton::Awake();
  // Only the registered instance subscribes; a duplicate would refresh a table and dots of its
  // own.
  if (!isInstance()) return;
  FoundationHooks::coinsStored().Subscribe(*this, [this] { ShowPathToItem(); });
}

void NoticeItemController::Start() {
  SetUpItemString();
  ShowPathToItem();
}

void NoticeItemController::SetUpItemString() {
  // Cleared first so a second call does not double the entries; without a catalogue the table
  // stays empty.
  itemStringPrice.clear();
  const GameData* data = GameData::instance();
  if (!data) return;
  // The key joins kind and id, so id 12 of the dolls becomes "DOLL12", from which KeyNumber reads
  // 12 back.
  const auto add = [this](const char* kind, const std::vector<ItemTemplate>& pool) {
    for (const ItemTemplate& item : pool)
      itemStringPrice.emplace_back(kind + std::to_string(item.id), item.price);
  };
  add("DOLL", data->dollPoolPrefab);
  add("VEHICLE", data->vehiclePoolPrefab);
  add("PROP", data->propPoolPrefab);
  for (const LevelTemplate& level : data->levelList)
    itemStringPrice.emplace_back("LEVEL" + std::to_string(level.levelID), level.price);
}

bool NoticeItemController::CheckItemStringCanBuy(std::string_view itemString) const {
  const PlayerPersistentData* store = PlayerPersistentData::instance();
  if (!store) return false;
  const auto entry =
      std::find_if(itemStringPrice.begin(), itemStringPrice.end(),
                   [itemString](const auto& item) { return item.first == itemString; });
  // An unknown key cannot be bought; coins equal to the price are enough.
  if (entry == itemStringPrice.end() || store->Coin() < entry->second) return false;
  if (reward_only::SourceOf(itemString)) return false;
  return !store->hasShopItem(itemString, KeyNumber(itemString));
}

std::vector<std::string> NoticeItemController::itemStringsCanBuy() const {
  std::vector<std::string> keys;
  for (const auto& [key, price] : itemStringPrice)
    if (CheckItemStringCanBuy(key)) keys.push_back(key);
  return keys;
}

void NoticeItemController::ShowPathToItem() {
  const std::vector<std::string> keys = itemStringsCanBuy();
  canBuyDoll = AnyContains(keys, "DOLL");
  canBuyVehicle = AnyContains(keys, "VEHICLE");
  canBuyLevel = AnyContains(keys, "LEVEL");
  canBuyProp = AnyContains(keys, "PROP");
  // Dead references go first, because the loop below dereferences each one.
  std::erase_if(dots, [](const engine::Ref<DotNoticeItem>& dot) { return !dot; });
  for (const auto& dot : dots) ShowDot(*dot);
}

void NoticeItemController::ShowDot(DotNoticeItem& dot) const {
  using Type = DotNoticeItem::ItemType;
  const bool shown =
      (canBuyDoll && dot.Lists(Type::DOLL)) || (canBuyVehicle && dot.Lists(Type::VEHICLE)) ||
      (canBuyLevel && dot.Lists(Type::LEVEL)) || (canBuyProp && dot.Lists(Type::PROP));
  // Hiding by scale leaves the dot's object active.
  dot.transform().SetLocalScale(glm::vec3(shown ? 1.0f : 0.0f));
}

void NoticeItemController::Register(DotNoticeItem& dot) {
  // Registering twice keeps one entry, but the dot is redrawn either way and need not wait for the
  // next refresh.
  if (std::find(dots.begin(), dots.end(), engine::Ref<DotNoticeItem>(dot)) == dots.end())
    dots.emplace_back(dot);
  ShowDot(dot);
}

void NoticeItemController::Unregister(const DotNoticeItem& dot) {
  std::erase_if(
      dots, [&dot](const engine::Ref<DotNoticeItem>& held) { return held.get() == &dot || !held; });
}
