#pragma once

#include <cstdint>
#include <functional>

// The coins a finished run earns, worked out in 64 bits so that no score can wrap.
namespace endgame_coins {

// No run pays more.
inline constexpr int kMostCoins = 3500;
// What the double-coin ad pays on a custom map.
inline constexpr int kCustomMapAdCoins = 500;

// Coins from the score alone, remainders dropped: up to 19,999 one per 30 points, up to
// 100,000 one per 50, above that 2,000 and one per 100. Never below 0.
std::int64_t FromScore(std::int64_t totalScore);

struct Rules {
  int scoreCeilValue = 15000;           // coins above it are replaced (see Earned)
  float highScoreExchangeRate = 0.05f;  // share paid again for a new best
};

// Coins worked out from a score, then: above the ceiling, the ceiling plus `ceilingExtra()` (a
// whole number from 11 to 999, drawn only then); a new best adds rate × coins truncated (at
// least 1, at most the coins). Not capped.
std::int64_t WithCeilingAndBonus(std::int64_t coins, bool newBest, const Rules& rules,
                                 const std::function<int()>& ceilingExtra);

// The run's coins: FromScore; above the ceiling, the ceiling plus `ceilingExtra()` (a whole
// number from 11 to 999, drawn only then); a new best adds rate × coins (at least 1, at most
// the coins); a custom map pays 0; the result is within 0 to kMostCoins.
int Earned(std::int64_t totalScore, bool newBest, bool customMap, const Rules& rules,
           const std::function<int()>& ceilingExtra);

// The 64-bit score as the 32-bit value the mission check takes, saturated at the int range.
int SaturatedScore(std::int64_t score);

}  // namespace endgame_coins
