/*
 * Supplies the steps of the online bonus: it reads them from JSON, leaving out unusable ones, and
 * extends them past the end without limit on the index. A missing or faulty table gives an empty
 * ladder, whose rewards are 0 s and 0 coins.
 */
#include "menus/daily/OnlineLadder.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/JsonNumber.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace online_ladder {

namespace {

constexpr long long kStep = 300;

// Computes in 64 bits and caps at the int maximum, so a very high position cannot overflow.
int Grown(int base, int steps) {
  const long long value = static_cast<long long>(base) + kStep * steps;
  return static_cast<int>(std::min<long long>(value, std::numeric_limits<int>::max()));
}

}  // namespace

RewardInfo At(const std::vector<RewardInfo>& ladder, int index) {
  if (ladder.empty() || index < 0) return {};
  const int n = static_cast<int>(ladder.size());
  if (index < n) return ladder[static_cast<std::size_t>(index)];
  const RewardInfo& last = ladder.back();
  // With 3 entries ending in 300 s and 500 coins, position 3 repeats them and position 4 gives 600
  // and 800.
  return {Grown(last.time, index - n), Grown(last.prize, index - n)};
}

int SecondsLeft(int wait, int secondsPassed) {
  // The upper bound is kept at 0 or more because std::clamp needs it not to lie below the lower
  // one.
  return std::clamp(wait - secondsPassed, 0, std::max(wait, 0));
}

std::vector<RewardInfo> LadderFromJson(const nlohmann::json& json) {
  std::vector<RewardInfo> ladder;
  const auto rewards = json.is_object() ? json.find("rewards") : json.end();
  if (rewards == json.end() || !rewards->is_array()) {
    engine::Log::Warning("online bonus: the reward ladder is missing");
    return ladder;
  }
  for (const auto& entry : *rewards) {
    if (!entry.is_object()) continue;
    // The fallbacks 0 and -1 fail the check below, so both keys are required, while a prize of 0
    // is accepted.
    const RewardInfo info{engine::JsonInteger<int>(entry.value("time", nlohmann::json()), 0),
                          engine::JsonInteger<int>(entry.value("prize", nlohmann::json()), -1)};
    if (info.time < 1 || info.prize < 0) {
      engine::Log::Warning("online bonus: a step of {} s and {} coins is left out", info.time,
                           info.prize);
      continue;
    }
    ladder.push_back(info);
  }
  return ladder;
}

std::vector<RewardInfo> LoadLadder() {
  const auto json = engine::Resources::LoadJson("daily/online_bonus");
  return json ? LadderFromJson(*json) : std::vector<RewardInfo>{};
}

}  // namespace online_ladder
