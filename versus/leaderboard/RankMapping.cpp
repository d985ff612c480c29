/*
 * Turns a rank into its name by table position, so the texts must stay in the order of RANK_TYPE;
 * the enum overload goes through the range check of the int one.
 */
#include "versus/leaderboard/RankMapping.h"

#include <array>

namespace {
constexpr std::array<std::string_view, kRankCount> kTexts{
    "Iron Rank",     "Bronze Rank",  "Silver Rank", "Gold Rank",
    "Platinum Rank", "Diamond Rank", "Master Rank", "Challenge Rank"};
}

std::string_view RankMapping::Text(RANK_TYPE rank) {
  return Text(static_cast<int>(rank));
}

std::string_view RankMapping::Text(int rank) {
  return rank >= 0 && rank < kRankCount ? kTexts[static_cast<std::size_t>(rank)] : kTexts[0];
}
