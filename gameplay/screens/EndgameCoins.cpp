/*
 * Turns a score into coins in stages: the rate by score band, then the ceiling and new-best bonus,
 * then the custom-map rule and the final cap.
 */
#include "gameplay/screens/EndgameCoins.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace endgame_coins {

// Each band's rate applies to the whole score: 19,999 gives 666, 20,000 gives 400, 100,000 gives
// 2,000 and 100,100 gives 3,001.
std::int64_t FromScore(std::int64_t totalScore) {
  if (totalScore <= 0) return 0;
  if (totalScore < 20000) return totalScore / 30;
  if (totalScore <= 100000) return totalScore / 50;
  return totalScore / 100 + 2000;
}

std::int64_t WithCeilingAndBonus(std::int64_t coins, bool newBest, const Rules& rules,
                                 const std::function<int()>& ceilingExtra) {
  if (coins > rules.scoreCeilValue)
    coins = static_cast<std::int64_t>(rules.scoreCeilValue) + (ceilingExtra ? ceilingExtra() : 0);
  if (newBest) {
    // With the default rate, 1,000 coins gain 50; 0 coins still gain 1.
    const double share =
        static_cast<double>(coins) * static_cast<double>(rules.highScoreExchangeRate);
    // A NaN or negative share counts as below 1.
    const std::int64_t bonus =
        share >= 1.0 ? std::min(coins, static_cast<std::int64_t>(std::min(share, 1e18))) : 1;
    coins += bonus;
  }
  return coins;
}

int Earned(std::int64_t totalScore, bool newBest, bool customMap, const Rules& rules,
           const std::function<int()>& ceilingExtra) {
  const std::int64_t coins =
      WithCeilingAndBonus(FromScore(totalScore), newBest, rules, ceilingExtra);
  // Checked after the calculation, so ceilingExtra is drawn on a custom map too.
  if (customMap) return 0;
  return static_cast<int>(std::clamp<std::int64_t>(coins, 0, kMostCoins));
}

int SaturatedScore(std::int64_t score) {
  return static_cast<int>(std::clamp<std::int64_t>(score, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

}  // namespace endgame_coins
