#pragma once

#include <string_view>

#include "versus/leaderboard/RankType.h"

// The shown name of each rank ("Iron Rank" to "Challenge Rank"), a language-pack key.
struct RankMapping {
  static std::string_view Text(RANK_TYPE rank);
  // A stored rank number outside the ladder reads as IRON.
  static std::string_view Text(int rank);
};
