#pragma once

#include <array>
#include <optional>

#include "foundation/save/codec/LocalDateTime.h"
#include "foundation/save/codec/MomentText.h"
#include "menus/daily/DailyPrize.h"

// The seven-day login cycle of the daily reward, apart from its screen.
namespace daily_cycle {

inline constexpr int kDays = 7;

// A day's two rewards; the ad one is absent on the days without an ad claim.
struct DayReward {
  DailyPrize plain;
  std::optional<DailyPrize> ad;
};
using RewardTable = std::array<DayReward, kDays>;

// The order a stored stamp stands for in a cycle of `days`: one outside -1..days - 1 reads as
// -1 (none claimed yet).
int StoredOrder(const DailyRewardStamp& stored, int days = kDays);
// The order to offer today: the one after the stored order (0 after the cycle's last), or
// none while the stored day is not earlier than `today` (the same day, or a day ahead after
// the clock was set back). Whole dates are compared, so month and year changes count.
std::optional<int> NewDayOrder(const DailyRewardStamp& stored, const LocalDateTime& today,
                               int days = kDays);
// The stamp a claim of `order` at `now` stores.
DailyRewardStamp ClaimStamp(const LocalDateTime& now, int order);

// The reward table of content/data/daily/daily_rewards.json: {"days": [{"plain": prize,
// "ad": prize or null}, ...]} with seven days; a missing or bad day keeps the built-in one.
RewardTable LoadRewardTable();
RewardTable RewardTableFromJson(const nlohmann::json& json);
// The rewards the cycle falls back to day by day.
const RewardTable& BuiltInRewards();

}  // namespace daily_cycle
