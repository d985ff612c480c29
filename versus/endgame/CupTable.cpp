/*
 * Turns the two totals, the cups before the match and the online flag into one MatchResult. Decide
 * compares the totals, ForCups picks the stakes from the tier table, and CoinsFor converts the
 * winner's points. Nothing is stored here, so equal inputs give equal results and the caller saves
 * the outcome.
 */
#include "versus/endgame/CupTable.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace cup_table {

namespace {

constexpr std::array<TierMove, 7> kTiers{{
    {100, 0},  // IRON
    {50, 0},   // BRONZE
    {35, 10},  // SILVER
    {30, 15},  // GOLD
    {30, 15},  // PLATINUM
    {25, 20},  // DIAMOND
    {25, 20},  // MASTER
}};

}  // namespace

// Each tier spans 100 cups: 250 cups give index 2, so a win is worth 35 and a loss 10. Negative
// cups count as tier 0.
TierMove ForCups(int cupsBefore) {
  const int tier = std::max(cupsBefore, 0) / 100;
  if (tier >= static_cast<int>(kTiers.size())) return {};
  return kTiers[static_cast<std::size_t>(tier)];
}

int CoinsFor(std::int64_t total, float coinExchangeRate) {
  const auto low = static_cast<std::int32_t>(static_cast<std::uint32_t>(total & 0xFFFFFFFF));
  if (!std::isfinite(coinExchangeRate) || coinExchangeRate < 1.0f) return 0;
  // At least 1 here, so the division is defined; larger floats are capped because casting them
  // would overflow.
  const std::int32_t rate =
      coinExchangeRate >= 2147483647.0f ? 2147483647 : static_cast<std::int32_t>(coinExchangeRate);
  return std::max(low / rate, 0);
}

MatchResult Decide(std::int64_t totalP1, std::int64_t totalP2, int cupsBefore,
                   float coinExchangeRate, bool online) {
  MatchResult result;
  result.won = totalP1 > totalP2;
  result.cupsAfter = cupsBefore;
  const TierMove move = ForCups(cupsBefore);
  if (result.won) {
    result.coinsP1 = std::min(CoinsFor(totalP1, coinExchangeRate), kCoinCap);
    if (online && move.moves()) {
      result.cupsAfter = cupsBefore + move.win;
      result.cupsMoved = true;
      result.cupLabelP1 = std::to_string(move.win);
      result.cupLabelP2 = "-" + std::to_string(move.loss);
    }
  } else {
    result.coinsP2 = CoinsFor(totalP2, coinExchangeRate);
    if (move.moves()) {
      // The floor keeps 5 cups minus 10 at 0.
      result.cupsAfter = std::max(cupsBefore - move.loss, 0);
      result.cupsMoved = true;
      result.cupLabelP1 = "-" + std::to_string(move.loss);
      result.cupLabelP2 = std::to_string(move.win);
    }
  }
  return result;
}

}  // namespace cup_table
