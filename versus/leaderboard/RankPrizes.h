#pragma once

#include <optional>

// The four rank prizes: 3,500 coins from 100 cups, the doll 12 from 300, the doll 11 from
// 500 and the vehicle 5 from 700; "RankReward1" to "RankReward4" are 1 once claimed.
namespace rank_prizes {

inline constexpr int kCount = 4;
inline constexpr int kCups[kCount] = {100, 300, 500, 700};
inline constexpr int kCoins = 3500;

// Whether prize `index` (0 to 3) was claimed.
bool Claimed(int index);
// The prize a popup opened with `cups` offers: the first not yet claimed whose cups are
// reached; none when there is none.
std::optional<int> Offered(int cups);
// Pays prize `index` when its cups are reached and it is not yet claimed, and marks it
// claimed; false (nothing paid) otherwise, however it was asked for.
bool Claim(int index);

}  // namespace rank_prizes
