/*
 * Works out a run's coins in two stages, so that the screen can count up to the earned amount and
 * then pay the capped one. The functions keep no state.
 */
#include "first_generation_ui/run/FirstGenerationCoins.h"

#include <algorithm>
#include <cmath>

namespace first_generation_coins {

std::int64_t FromScore(std::int64_t totalScore, float coinExchangeRate) {
  const int total = endgame_coins::SaturatedScore(totalScore);
  // Written as a negated comparison so that a NaN rate also pays 0; testing for a rate of 0 or
  // less would let it through.
  if (total <= 0 || !(coinExchangeRate > 0.0f)) return 0;
  // 100 points at 30 per coin are 3.33, cut to 3 coins.
  const float coins = std::trunc(static_cast<float>(total) / coinExchangeRate);
  // A tiny rate cannot lift a 32-bit total past what a 64-bit count holds.
  return static_cast<std::int64_t>(std::min(coins, 1e18f));
}

std::int64_t Earned(std::int64_t totalScore, bool newBest, float coinExchangeRate,
                    const endgame_coins::Rules& rules, const std::function<int()>& ceilingExtra) {
  return endgame_coins::WithCeilingAndBonus(FromScore(totalScore, coinExchangeRate), newBest, rules,
                                            ceilingExtra);
}

int Paid(std::int64_t coins) {
  return static_cast<int>(std::clamp<std::int64_t>(coins, 0, endgame_coins::kMostCoins));
}

}  // namespace first_generation_coins
