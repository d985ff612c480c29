/*
 * Checks cup_table::Decide with two tables of matches. The first fixes who wins, how the cups move
 * and what both cup labels say; the second fixes the coins paid to each side. Each table holds
 * constant the inputs that its checks don't depend on.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "versus/endgame/CupTable.h"

namespace {

struct CupCase {
  // Becomes the test's name, so it must be unique in its table and hold only letters and digits.
  const char* name;
  std::int64_t p1, p2;
  int cupsBefore;
  bool online;
  bool won;
  int cupsAfter;
  const char* labelP1;  // "" when the labels keep their text
  const char* labelP2;
};

class CupTableTest : public ::testing::TestWithParam<CupCase> {};

TEST_P(CupTableTest, MovesCupsByTier) {
  const CupCase& c = GetParam();
  // The rate stays at 30 because coins are not checked here.
  const cup_table::MatchResult r = cup_table::Decide(c.p1, c.p2, c.cupsBefore, 30.0f, c.online);
  EXPECT_EQ(r.won, c.won);
  EXPECT_EQ(r.cupsAfter, c.cupsAfter);
  EXPECT_EQ(r.cupLabelP1, c.labelP1);
  EXPECT_EQ(r.cupLabelP2, c.labelP2);
  // An empty label for the first side stands for a match that moved no cups.
  EXPECT_EQ(r.cupsMoved, std::string(c.labelP1).size() > 0);
}

// The cups held before the match choose the tier, and both labels come from that tier: at 250 a
// win gives 250 + 35 = 285 and the other side shows -10. At 99 the lowest tier still pays 100,
// giving 199. From 700 up nothing moves. Offline, a win keeps the cups but a loss still costs
// them. A stored -40 falls in the lowest tier, and the gain is added to it as it stands: -40 + 100
// = 60.
INSTANTIATE_TEST_SUITE_P(
    Tiers, CupTableTest,
    ::testing::Values(CupCase{"IronWin", 10, 5, 0, true, true, 100, "100", "-0"},
                      CupCase{"IronWinAt99", 10, 5, 99, true, true, 199, "100", "-0"},
                      CupCase{"IronLoss", 5, 10, 50, true, false, 50, "-0", "100"},
                      CupCase{"BronzeWin", 10, 5, 100, true, true, 150, "50", "-0"},
                      CupCase{"BronzeLoss", 5, 10, 150, true, false, 150, "-0", "50"},
                      CupCase{"SilverWin", 10, 5, 250, true, true, 285, "35", "-10"},
                      CupCase{"SilverLossAt200", 5, 10, 200, true, false, 190, "-10", "35"},
                      CupCase{"GoldLoss", 5, 10, 300, true, false, 285, "-15", "30"},
                      CupCase{"PlatinumWin", 10, 5, 499, true, true, 529, "30", "-15"},
                      CupCase{"DiamondLoss", 5, 10, 500, true, false, 480, "-20", "25"},
                      CupCase{"MasterWinAt699", 10, 5, 699, true, true, 724, "25", "-20"},
                      CupCase{"ChallengeWin", 10, 5, 700, true, true, 700, "", ""},
                      CupCase{"ChallengeLoss", 5, 10, 724, true, false, 724, "", ""},
                      CupCase{"OfflineWinKeepsCups", 10, 5, 250, false, true, 250, "", ""},
                      CupCase{"OfflineLossStillCosts", 5, 10, 250, false, false, 240, "-10", "35"},
                      CupCase{"TieLoses", 7, 7, 300, true, false, 285, "-15", "30"},
                      CupCase{"ZeroTieLoses", 0, 0, 0, true, false, 0, "-0", "100"},
                      CupCase{"BadStoredCupsReadAsIron", 10, 5, -40, true, true, 60, "100", "-0"}),
    [](const auto& test) { return std::string(test.param.name); });

struct CoinCase {
  const char* name;
  std::int64_t p1, p2;
  float rate;
  int coinsP1, coinsP2;
};

class CoinRulesTest : public ::testing::TestWithParam<CoinCase> {};

TEST_P(CoinRulesTest, PaysTheWinnerOnly) {
  const CoinCase& c = GetParam();
  const cup_table::MatchResult r = cup_table::Decide(c.p1, c.p2, 0, c.rate, true);
  EXPECT_EQ(r.coinsP1, c.coinsP1);
  EXPECT_EQ(r.coinsP2, c.coinsP2);
}

// The winner's own total is divided by the whole part of the rate and the fraction dropped: 59 /
// 30 pays 1, and the loser's 1 point adds nothing. The first side's pay stops at 3500, so 120000
// pays 3500 rather than 4000, while the second side gets 150000 / 30 = 5000. A rate of 0.5 is cut
// to 0 and pays nothing. Only the low 32 bits of the total count, read as signed: 2^32 + 300 pays
// as 300.
INSTANTIATE_TEST_SUITE_P(
    Coins, CoinRulesTest,
    ::testing::Values(CoinCase{"WinPaysTotalOverRate", 3010, 10, 30.0f, 100, 0},
                      CoinCase{"FractionDropped", 59, 1, 30.0f, 1, 0},
                      CoinCase{"CapAt105000", 105000, 0, 30.0f, 3500, 0},
                      CoinCase{"CapAt120000", 120000, 0, 30.0f, 3500, 0},
                      CoinCase{"LossPaysTheBotUncapped", 0, 150000, 30.0f, 0, 5000},
                      CoinCase{"RateCutToWhole", 300, 0, 30.9f, 10, 0},
                      CoinCase{"RateBelowOnePaysNothing", 300, 0, 0.5f, 0, 0},
                      CoinCase{"Low32BitsOnly", (std::int64_t{1} << 32) + 300, 0, 30.0f, 10, 0},
                      CoinCase{"NegativeLowBitsPayNothing", std::int64_t{0x80000000}, 0, 30.0f, 0,
                               0}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
