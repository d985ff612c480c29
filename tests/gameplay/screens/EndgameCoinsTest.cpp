/*
 * Checks the arithmetic that turns a run's score into coins, by calling the functions directly
 * with no scene loaded. A table drives Earned through the score brackets and compares both the
 * payout and the number of random draws. Single tests then cover a custom map, a ceiling low
 * enough to be exceeded, and the narrowing of a 64-bit score to int. The random source is a lambda
 * passed in by the test, so the amounts are exact and the draws can be counted.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "gameplay/screens/EndgameCoins.h"

namespace {

using endgame_coins::Earned;
using endgame_coins::Rules;

struct CoinCase {
  std::int64_t total;
  bool newBest;
  int coins;
};

class EndgameCoinsTable : public ::testing::TestWithParam<CoinCase> {};

TEST_P(EndgameCoinsTable, TheScoreTurnsIntoCoins) {
  const CoinCase& c = GetParam();
  int draws = 0;
  const int coins = Earned(c.total, c.newBest, false, Rules{}, [&] {
    ++draws;
    return 11;
  });
  EXPECT_EQ(coins, c.coins) << "total " << c.total << (c.newBest ? " with a new best" : "");
  // Only coins above the ceiling (15,000) draw the random replacement.
  EXPECT_EQ(draws, endgame_coins::FromScore(c.total) > 15000 ? 1 : 0);
}

// The plain rows fit three brackets: 19999 / 30 = 666, 100000 / 50 = 2000, and 100001 / 100 + 2000
// = 3000. The payout therefore drops from 666 to 400 when the score goes from 19999 to 20000, and
// both sides of that edge are pinned.
INSTANTIATE_TEST_SUITE_P(
    Brackets, EndgameCoinsTable,
    ::testing::Values(CoinCase{0, false, 0},          //
                      CoinCase{0, true, 1},           // first run, no stored best
                      CoinCase{29, false, 0},         //
                      CoinCase{19999, false, 666},    //
                      CoinCase{20000, false, 400},    //
                      CoinCase{100000, false, 2000},  //
                      CoinCase{100001, false, 3000},  //
                      CoinCase{150000, false, 3500},  // 1,500 + 2,000
                      CoinCase{150000, true, 3500},   // + 175, capped
                      CoinCase{19999, true, 699},     // 666 + 33
                      CoinCase{600, true, 21},        // 20 + a bonus of 1
                      CoinCase{-5000, true, 1},       // no coins from a negative score
                      CoinCase{-5000, false, 0},      //
                      CoinCase{std::numeric_limits<std::int64_t>::max(), true, 3500},
                      CoinCase{std::int64_t{1} << 40, false, 3500}));  // no 32-bit wrap

// Even the coin that a new best earns at a score of 0 is withheld here.
TEST(EndgameCoins, ACustomMapPaysNothing) {
  for (const std::int64_t total : {std::int64_t{0}, std::int64_t{19999}, std::int64_t{150000}})
    for (const bool best : {false, true})
      EXPECT_EQ(Earned(total, best, true, Rules{}, [] { return 11; }), 0) << total;
}

// The score of 30000 gives 30000 / 50 = 600 coins. Five percent of 157 is 7.85, which is cut to 7.
TEST(EndgameCoins, ALowCeilingIsReplacedByARandomAmountThenCapped) {
  const Rules low{100, 0.05f};
  int draws = 0;
  // 600 coins exceed the ceiling of 100: 100 + 57 = 157, a new best adds 7.
  EXPECT_EQ(Earned(30000, true, false, low,
                   [&] {
                     ++draws;
                     return 57;
                   }),
            164);
  EXPECT_EQ(draws, 1);
  // At the ceiling nothing is drawn.
  EXPECT_EQ(Earned(3000, false, false, low,
                   [&] {
                     ++draws;
                     return 999;
                   }),
            100);
  EXPECT_EQ(draws, 1);
  // A ceiling above the cap still pays no more than the cap.
  EXPECT_EQ(Earned(10000000, false, false, Rules{5000, 0.0f}, [] { return 999; }), 3500);
}

TEST(EndgameCoins, TheMissionScoreSaturates) {
  EXPECT_EQ(endgame_coins::SaturatedScore(12345), 12345);
  // Cut to its low 32 bits, this score would read 0.
  EXPECT_EQ(endgame_coins::SaturatedScore(std::int64_t{1} << 32), std::numeric_limits<int>::max());
  EXPECT_EQ(endgame_coins::SaturatedScore(std::numeric_limits<std::int64_t>::min()),
            std::numeric_limits<int>::min());
}

}  // namespace
