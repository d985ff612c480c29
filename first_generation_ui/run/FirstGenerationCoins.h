#pragma once

#include <cstdint>
#include <functional>

#include "gameplay/screens/EndgameCoins.h"

// The coins of a run on the earlier end-of-run screen: one exchange rate for every total, no
// tiers and no custom-map rule; the ceiling and the new-best bonus are the live screen's.
namespace first_generation_coins {

// The total (saturated to 32 bits, then in single precision) divided by `coinExchangeRate`,
// truncated. A total of 0 or less, or a rate that is not positive, pays 0.
std::int64_t FromScore(std::int64_t totalScore, float coinExchangeRate);

// FromScore with the ceiling and the new-best bonus; not capped (the coin row counts up to
// it).
std::int64_t Earned(std::int64_t totalScore, bool newBest, float coinExchangeRate,
                    const endgame_coins::Rules& rules, const std::function<int()>& ceilingExtra);

// What a run pays of its coins: 0 to endgame_coins::kMostCoins.
int Paid(std::int64_t coins);

}  // namespace first_generation_coins
