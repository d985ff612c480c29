/*
 * Works out which day of the login cycle comes next and what each day pays. NewDayOrder compares
 * the stored stamp with today's date and gives an order; ClaimStamp makes the stamp for that
 * claim, after which NewDayOrder gives none for the same date. The reward table starts as a copy
 * of the built-in one, and well-formed days from the JSON replace its entries. Nothing here saves
 * the stamp.
 */
#include "menus/daily/DailyCycle.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace daily_cycle {

namespace {

DailyPrize Coins(int coins) {
  DailyPrize prize;
  prize.coins = coins;
  return prize;
}

DailyPrize Kits(int kit1, int kit2, int kit3) {
  DailyPrize prize;
  prize.kits = {kit1, kit2, kit3};
  return prize;
}

DailyPrize Item(const char* key) {
  DailyPrize prize;
  prize.items.push_back(key);
  return prize;
}

}  // namespace

int StoredOrder(const DailyRewardStamp& stored, int days) {
  // In a cycle of seven, a stored 7 or -2 reads as -1, which makes the next order 0.
  return stored.order >= -1 && stored.order < days ? stored.order : -1;
}

std::optional<int> NewDayOrder(const DailyRewardStamp& stored, const LocalDateTime& today,
                               int days) {
  if (!(stored.day.date() < today.date())) return std::nullopt;
  // A stored 2 gives 3, and a stored 6 gives 7, which wraps to 0. The number of days missed plays
  // no part: after a long absence the cycle goes on where it stopped.
  const int next = StoredOrder(stored, days) + 1;
  return next >= days ? 0 : next;
}

DailyRewardStamp ClaimStamp(const LocalDateTime& now, int order) {
  return {now.date(), order};
}

const RewardTable& BuiltInRewards() {
  static const RewardTable table{{
      {Coins(350), Coins(1100)},
      {Item("DOLL5"), std::nullopt},
      {Kits(0, 3, 3), Kits(0, 6, 6)},
      {Coins(5500), Coins(11000)},
      {Kits(6, 6, 6), Kits(12, 12, 12)},
      {Coins(10000), Coins(20000)},
      {Item("VEHICLE4"), std::nullopt},
  }};
  return table;
}

RewardTable RewardTableFromJson(const nlohmann::json& json) {
  RewardTable table = BuiltInRewards();
  const auto days = json.is_object() ? json.find("days") : json.end();
  // The list must have exactly kDays entries; a shorter or longer one is dropped whole, not used
  // in part.
  if (days == json.end() || !days->is_array() || days->size() != kDays) {
    engine::Log::Warning("daily rewards: the table needs {} days; using the built-in one", kDays);
    return table;
  }
  for (std::size_t i = 0; i < table.size(); ++i) {
    const nlohmann::json& day = (*days)[i];
    const auto plain = day.is_object() ? day.find("plain") : day.end();
    if (plain == day.end() || !plain->is_object()) {
      engine::Log::Warning("daily rewards: day {} has no plain reward; keeping the built-in one",
                           i);
      // Skipping here keeps the built-in ad reward too, even when the JSON day has one of its own.
      continue;
    }
    table[i].plain = DailyPrize::FromJson(*plain);
    // Once the plain reward is accepted, a missing or null "ad" removes the built-in ad reward
    // instead of keeping it.
    const auto ad = day.find("ad");
    table[i].ad = ad != day.end() && ad->is_object()
                      ? std::optional<DailyPrize>(DailyPrize::FromJson(*ad))
                      : std::nullopt;
  }
  return table;
}

RewardTable LoadRewardTable() {
  const auto json = engine::Resources::LoadJson("daily/daily_rewards");
  return json ? RewardTableFromJson(*json) : BuiltInRewards();
}

}  // namespace daily_cycle
