#pragma once

// The eight ranks of the versus ladder, 100 cups apart.
enum class RANK_TYPE : int {
  IRON = 0,
  BRONZE = 1,
  SILVER = 2,
  GOLD = 3,
  PLATINUM = 4,
  DIAMOND = 5,
  MASTER = 6,
  CHALLENGE = 7,
};

inline constexpr int kRankCount = 8;

// The rank of a number of cups: cups / 100, kept within IRON to CHALLENGE.
inline int RankOfCups(int cups) {
  const int rank = cups / 100;
  return rank < 0 ? 0 : (rank >= kRankCount ? kRankCount - 1 : rank);
}
