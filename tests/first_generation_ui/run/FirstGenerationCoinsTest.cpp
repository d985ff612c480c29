/*
 * Checks the coin sums at the end of a run: a score total becomes the earned amount shown on
 * screen, and that amount is then limited to what is paid. The random extra is passed in as a
 * function, so the test fixes it and can count how often it is drawn.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>

#include "first_generation_ui/run/FirstGenerationCoins.h"

namespace {

struct CoinCase {
  std::int64_t total;
  bool newBest;
  std::int64_t earned;  // counted up on the coin row
  // Equal to `earned` up to 3,500 and held there above it.
  int paid;
};

// GoogleTest calls this to print a failing case in words instead of raw bytes.
void PrintTo(const CoinCase& c, std::ostream* os) {
  *os << "total " << c.total << (c.newBest ? " (new best)" : "");
}

class FirstGenerationCoinsTest : public ::testing::TestWithParam<CoinCase> {};

TEST_P(FirstGenerationCoinsTest, OneRateForEveryTotalThenTheLiveCeilingBonusAndCap) {
  const CoinCase& c = GetParam();
  int draws = 0;
  // The comma expression counts the call and then yields 500. The rate of 30 is points per coin,
  // so 3,030 points give 101 coins and 2,999 are cut to 99.
  const std::int64_t earned = first_generation_coins::Earned(c.total, c.newBest, 30.0f, {},
                                                             [&draws] { return ++draws, 500; });
  EXPECT_EQ(earned, c.earned);
  EXPECT_EQ(first_generation_coins::Paid(earned), c.paid);
  EXPECT_EQ(draws, earned > 15000 ? 1 : 0) << "the random extra is drawn above the ceiling only";
}

INSTANTIATE_TEST_SUITE_P(
    Table, FirstGenerationCoinsTest,
    ::testing::Values(CoinCase{0, false, 0, 0}, CoinCase{-1, false, 0, 0},
                      CoinCase{-600000, false, 0, 0},
                      // No tiers: 20,000 gives 666, not the live 400.
                      CoinCase{20000, false, 666, 666}, CoinCase{2999, false, 99, 99},
                      CoinCase{3030, false, 101, 101}, CoinCase{104970, false, 3499, 3499},
                      // 20,000 coins exceed the ceiling: 15,000 plus the draw, 3,500 paid.
                      CoinCase{600000, false, 15500, 3500},
                      // A new best with 10 coins: 5 % of 10 truncates to 0, so 1 more.
                      CoinCase{300, true, 11, 11}, CoinCase{3000, true, 105, 105},
                      CoinCase{0, true, 1, 1},
                      // Totals beyond 32 bits count as the largest 32-bit total.
                      CoinCase{std::numeric_limits<std::int64_t>::max(), false, 15500, 3500}));

TEST(FirstGenerationCoinsRate, ARateThatIsNotPositivePaysNothing) {
  // NaN needs its own case because every ordered comparison with it is false, so a plain `rate <=
  // 0` would let it through.
  for (const float rate : {0.0f, -30.0f, std::numeric_limits<float>::quiet_NaN()})
    EXPECT_EQ(first_generation_coins::FromScore(90000, rate), 0) << rate;
  EXPECT_EQ(first_generation_coins::FromScore(90000, 60.0f), 1500);
}

}  // namespace
