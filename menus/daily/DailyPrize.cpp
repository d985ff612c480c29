/*
 * Reads a prize from JSON and pays it into the player's store. FromJson lets in only amounts of 0
 * or more and item keys that are not empty, and GrantTo passes over coins and kits that are 0.
 */
#include "menus/daily/DailyPrize.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/JsonNumber.h"
#include "foundation/save/PlayerPersistentData.h"

namespace {

int Amount(const nlohmann::json& value) {
  return std::max(0, engine::JsonInteger<int>(value, 0));
}

}  // namespace

bool DailyPrize::empty() const {
  return coins == 0 && items.empty() &&
         std::all_of(kits.begin(), kits.end(), [](int n) { return n == 0; });
}

std::string DailyPrize::KitKey(int index) {
  return "KIT" + std::to_string(index + 1);
}

// Each call adds the coins to the balance again, and nothing here remembers an earlier grant, so
// the caller must make sure a prize is paid once.
void DailyPrize::GrantTo(PlayerPersistentData& store) const {
  if (coins > 0) store.SetCoin(store.Coin() + coins);
  for (int i = 0; i < kKitKinds; ++i)
    if (kits[static_cast<std::size_t>(i)] > 0)
      store.GainKit(KitKey(i), kits[static_cast<std::size_t>(i)]);
  for (const std::string& item : items) store.unlockItem(item);
}

DailyPrize DailyPrize::FromJson(const nlohmann::json& json) {
  DailyPrize prize;
  if (!json.is_object()) return prize;
  if (const auto coins = json.find("coins"); coins != json.end()) prize.coins = Amount(*coins);
  // A short list leaves the remaining kits at 0, so [2] gives {2, 0, 0}; entries after the third
  // are ignored.
  if (const auto kits = json.find("kits"); kits != json.end() && kits->is_array())
    for (std::size_t i = 0; i < prize.kits.size() && i < kits->size(); ++i)
      prize.kits[i] = Amount((*kits)[i]);
  if (const auto items = json.find("items"); items != json.end() && items->is_array())
    for (const auto& item : *items)
      if (item.is_string() && !item.get<std::string>().empty())
        prize.items.push_back(item.get<std::string>());
  return prize;
}
