#pragma once

#include <nlohmann/json_fwd.hpp>
#include <vector>

// One step of the online bonus: the seconds to wait and the coins it pays.
struct RewardInfo {
  int time = 0;
  int prize = 0;
};

namespace online_ladder {

// The reward at position `index` (0 and up) of `ladder`; past its end the last entry repeats
// and each later one adds 300 seconds and 300 coins. An empty ladder gives nothing.
RewardInfo At(const std::vector<RewardInfo>& ladder, int index);
// Whole seconds left, within 0..wait.
int SecondsLeft(int wait, int secondsPassed);

// content/data/daily/online_bonus.json: {"rewards": [{"time": 60, "prize": 100}, ...]};
// entries with a wait below 1 s or a negative prize are left out.
std::vector<RewardInfo> LadderFromJson(const nlohmann::json& json);
std::vector<RewardInfo> LoadLadder();

}  // namespace online_ladder
