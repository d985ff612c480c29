#pragma once

#include <array>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

class PlayerPersistentData;

// What a daily feature hands over: coins, kits by number (KIT1 to KIT3) and items kept for
// good. The tables of the daily reward, the sale and the mission event are made of these.
struct DailyPrize {
  static constexpr int kKitKinds = 3;

  int coins = 0;
  std::array<int, kKitKinds> kits{};  // units of "KIT1", "KIT2", "KIT3"
  std::vector<std::string> items;     // item keys ("DOLL5")

  bool empty() const;
  // Coins to the wallet, kits to the stock, items unlocked.
  void GrantTo(PlayerPersistentData& store) const;
  // The item key of kit index 0 to 2 ("KIT1").
  static std::string KitKey(int index);

  // Reads {"coins": N, "kits": [a, b, c], "items": ["DOLL5"]}; a missing or bad field
  // counts as none, a negative amount as 0.
  static DailyPrize FromJson(const nlohmann::json& json);

  friend bool operator==(const DailyPrize&, const DailyPrize&) = default;
};
