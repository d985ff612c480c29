/*
 * Plays whole versus matches through PlayHeadlessVersus and checks the reports. One test compares
 * two runs with equal options, one checks the message for each refused option, and the soak plays
 * many random matches. Play gives a match its own engine and folder, while the soak calls
 * PlayHeadlessVersus directly and so shares the fixture's engine.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "content/scenes/HeadlessVersus.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "tests/support/EngineTest.h"

namespace {

// Each match in an engine and a data folder of its own, as the command plays it.
std::optional<HeadlessVersusReport> Play(const HeadlessVersusOptions& options, std::string& error) {
  // Declared before the engine so that it is destroyed after it: the folder outlives everything
  // that may still use it. The path is set before the engine is built.
  testing_support::TempDir folder;
  engine::Application::SetPersistentDataPath(folder.path());
  engine::Engine engine;
  return PlayHeadlessVersus(options, error);
}

class HeadlessVersus : public testing_support::EngineTest {};

TEST_F(HeadlessVersus, TheSameOptionsAndSeedPrintTheSameMatch) {
  HeadlessVersusOptions options;
  options.level = 3;
  options.doll = 2;
  options.power = 0.9f;
  options.seed = 7;
  options.matchSeconds = 30;
  std::string error;
  const auto first = Play(options, error);
  const auto second = Play(options, error);
  ASSERT_TRUE(first && second) << error;
  // The formatted sheet is compared as one text, so a difference in any printed value fails the
  // test.
  const std::string sheet = first->Format(options);
  EXPECT_EQ(sheet, second->Format(options));
  EXPECT_NE(first->ended, MatchEnd::None);
  EXPECT_TRUE(first->finite);
  EXPECT_GT(first->player.total + first->bot.total, 0) << sheet;
  EXPECT_NE(sheet.find("versus on level 3 \"Construction Site\""), std::string::npos) << sheet;
  EXPECT_NE(sheet.find("cups       0 -> "), std::string::npos) << sheet;
  // The winner's cups and coins follow the sheets.
  EXPECT_EQ(first->won, first->player.total > first->bot.total);
  // The match starts at 0 cups, where a win is worth 100 and a loss costs nothing.
  EXPECT_EQ(first->cupsAfter, first->won ? 100 : 0);
  EXPECT_EQ(first->coinsAfter - first->coinsBefore, first->coins);

  options.seed = 8;  // another bot, another flight
  const auto other = Play(options, error);
  ASSERT_TRUE(other) << error;
  EXPECT_NE(other->Format(options), sheet);
}

TEST_F(HeadlessVersus, UnknownChoicesAreRefused) {
  struct Case {
    HeadlessVersusOptions options;
    const char* error;
  };
  // Each of these changes one field and leaves the rest at their defaults, so the expected message
  // can come only from that field. A vehicle of -1 is a valid choice meaning none, which is why
  // the bad value is -2.
  HeadlessVersusOptions level, doll, vehicle, none, power;
  level.level = 99;
  doll.doll = 99;
  vehicle.vehicle = 999;
  none.vehicle = -2;
  power.power = 1.5f;
  for (const Case& c :
       {Case{level, "there is no level 99"}, Case{doll, "there is no doll 99"},
        Case{vehicle, "there is no vehicle 999"}, Case{none, "there is no vehicle -2 (-1 is none)"},
        Case{power, "a power of 1.5 is not between 0 and 1"}}) {
    std::string error;
    EXPECT_FALSE(Play(c.options, error));
    EXPECT_EQ(error, c.error);
  }
}

// Short matches one after another in one engine, the scene loaded anew for each: every one
// ends, stays finite and keeps the cups on the ladder. 200 matches in four shards of 50.
class HeadlessVersusSoak : public testing_support::EngineTest,
                           public ::testing::WithParamInterface<int> {};

TEST_P(HeadlessVersusSoak, RandomMatchesEndWithoutNaN) {
  constexpr int kMatches = 50;
  // The generator's seed depends only on the shard, so a shard draws the same matches each time it
  // runs. Adding, removing or reordering a draw below changes all the matches that follow it.
  std::mt19937 pick(2026u + static_cast<unsigned>(GetParam()));
  // Both ends are included: -1 plays without a vehicle, and 760 cups lies above the 700 from which
  // cups stop moving.
  std::uniform_int_distribution<int> levels(0, 13), dolls(0, 25), vehicles(-1, 9), seconds(0, 1),
      cups(0, 760);
  std::uniform_real_distribution<float> power(0.0f, 1.0f), launch(0.0f, 1.0f);
  for (int i = 0; i < kMatches; ++i) {
    HeadlessVersusOptions options;
    options.level = levels(pick);
    options.doll = dolls(pick);
    options.vehicle = vehicles(pick);
    options.power = power(pick);
    // Seeds run from 1 to 200 with no repeat across shards: shard 2, match 3 gets 2 * 50 + 3 + 1 =
    // 104.
    options.seed = static_cast<std::uint64_t>(GetParam() * kMatches + i) + 1;
    options.cups = cups(pick);
    options.launchAfter = launch(pick);
    options.matchSeconds = seconds(pick);
    std::string error;
    const auto report = PlayHeadlessVersus(options, error);
    // Stops the shard at the first refused match, before the report is read.
    ASSERT_TRUE(report) << "match " << i << ": " << error;
    EXPECT_NE(report->ended, MatchEnd::None) << "match " << i;
    EXPECT_TRUE(report->finite) << "match " << i;
    EXPECT_GE(report->cupsAfter, 0) << "match " << i;
    // A loose upper bound: a start of 700 to 760 stays put, and a win from 699 reaches only 724.
    EXPECT_LE(report->cupsAfter, 800) << "match " << i;
    EXPECT_GE(report->coins, 0) << "match " << i;
    // 3500 is the most a win pays the player.
    EXPECT_LE(report->coins, 3500) << "match " << i;
  }
}

// Range leaves out its end, so the shards are 0, 1, 2 and 3.
INSTANTIATE_TEST_SUITE_P(Shards, HeadlessVersusSoak, ::testing::Range(0, 4));

}  // namespace
