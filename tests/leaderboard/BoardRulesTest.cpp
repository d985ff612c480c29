/*
 * Checks the rules of the board as plain functions, without a store or a frame loop: the table of
 * seeded players, the form of names and countries, the range of cups, the drift step and the
 * estimated place. Where a rule draws a random number, the test passes in a function with a fixed
 * answer, so exact results can be compared.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "versus/leaderboard/rules/BoardRules.h"
#include "versus/leaderboard/rules/SeedPlayers.h"

namespace {

using namespace board_rules;

TEST(SeedPlayersTest, NinetyFourDifferentPlayersWithTheCountriesOfEachBand) {
  const auto seeds = SeedPlayers();
  ASSERT_EQ(seeds.size(), 94u);
  // Two names that gave the same id would shrink this set below 94.
  std::set<std::string> ids;
  std::map<std::string, int> all;
  for (const SeedPlayer& seed : seeds) {
    ids.insert(GenerateUserId(seed.name));
    ++all[std::string(seed.country)];
    EXPECT_TRUE(ValidCountry(seed.country)) << seed.name;
    EXPECT_TRUE(CleanName(seed.name)) << seed.name;
  }
  EXPECT_EQ(ids.size(), 94u);
  // Compares the whole map, so a country missing here fails too; the counts add up to 94.
  EXPECT_EQ(all,
            (std::map<std::string, int>{
                {"US", 25}, {"ES", 17}, {"RU", 6}, {"BR", 6}, {"GB", 5}, {"MX", 5}, {"PK", 4},
                {"KR", 4},  {"JP", 4},  {"IT", 3}, {"TR", 3}, {"IN", 2}, {"CO", 2}, {"AE", 1},
                {"AR", 1},  {"AU", 1},  {"BD", 1}, {"CN", 1}, {"DE", 1}, {"EG", 1}, {"FR", 1}}));
  // The band of the last place of each block, and of the first of the next.
  EXPECT_EQ(SeedCupBand(29).high, 300);
  // One band's `high` is the next one's `low`: `high` itself is not drawn, so 300 belongs to
  // places 30 and up.
  EXPECT_EQ(SeedCupBand(30).low, 300);
  EXPECT_EQ(SeedCupBand(49).high, 500);
  EXPECT_EQ(SeedCupBand(69).high, 800);
  EXPECT_EQ(SeedCupBand(70).low, 800);
  EXPECT_EQ(SeedCupBand(93).high, 1000);
  EXPECT_EQ(GenerateUserId("Min Jun Park"), "Min_Jun_Park");
  const std::map<std::string, int> top{{"US", 7}, {"ES", 6}, {"GB", 3}, {"JP", 2}};
  std::map<std::string, int> last;
  // Counts the countries of the last 24 players, the highest band; the four checked below make up
  // 18 of them.
  for (std::size_t i = 70; i < 94; ++i) ++last[std::string(seeds[i].country)];
  for (const auto& [country, count] : top) EXPECT_EQ(last[country], count) << country;
}

TEST(BoardRulesTest, NamesAreTrimmedAndHeldToSixteenPrintableCharacters) {
  // `clean` is empty where the name is refused; `shown` is what is left when the same text is
  // repaired instead.
  struct Case {
    std::string in;
    std::optional<std::string> clean;
    std::string shown;
  };
  const Case cases[] = {
      {"  Ann  ", "Ann", "Ann"},
      {"Sixteen chars ok", "Sixteen chars ok", "Sixteen chars ok"},
      {"seventeen chars!!", std::nullopt, "seventeen chars!"},
      {"", std::nullopt, ""},
      {"   ", std::nullopt, ""},
      {"tab\there", std::nullopt, "tabhere"},
      {"new\nline", std::nullopt, "newline"},
      {"bad\xff byte", std::nullopt, "bad byte"},
      {"\xc3\xa9t\xc3\xa9", "\xc3\xa9t\xc3\xa9", "\xc3\xa9t\xc3\xa9"},  // two-byte letters
      {"\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e", "\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e",
       "\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e"},
      {"\xc0\xaf", std::nullopt, ""},  // an overlong '/'
      {"<script>alert(1)", "<script>alert(1)", "<script>alert(1)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CleanName(c.in), c.clean) << c.in;
    EXPECT_EQ(SanitiseName(c.in), c.shown) << c.in;
  }
  // Sixteen characters of three bytes each are 48 bytes and still a good name.
  std::string wide;
  for (int i = 0; i < 16; ++i) wide += "\xe6\x97\xa5";
  EXPECT_EQ(CleanName(wide), wide);
  EXPECT_FALSE(CleanName(wide + "\xe6\x97\xa5"));
  // The repair cuts after whole characters, here 51 bytes to 48, and never inside a letter.
  EXPECT_EQ(SanitiseName(wide + "\xe6\x97\xa5"), wide);
}

TEST(BoardRulesTest, CountriesAndCups) {
  EXPECT_TRUE(ValidCountry("US"));
  // The last two have the right length, so length alone is not enough: both characters must be
  // capital letters.
  for (const char* bad : {"us", "USA", "U", "", "U1", "'O"}) EXPECT_FALSE(ValidCountry(bad)) << bad;
  EXPECT_TRUE(ValidPlayerCups(0));
  EXPECT_TRUE(ValidPlayerCups(724));
  EXPECT_FALSE(ValidPlayerCups(725));
  EXPECT_FALSE(ValidPlayerCups(-1));
}

TEST(BoardRulesTest, DriftStepsAndKeepsWithinTheBoard) {
  const RandomRange down = [](int, int) { return 0; };
  const RandomRange up = [](int, int) { return 1; };
  // A step is 25 up or 15 down, then held to 0 to 999: 10 - 15 gives 0, and 990 + 25 gives 999.
  EXPECT_EQ(DriftCups(500, up), 525);
  EXPECT_EQ(DriftCups(500, down), 485);
  EXPECT_EQ(DriftCups(10, down), 0);
  EXPECT_EQ(DriftCups(990, up), 999);
}

TEST(BoardRulesTest, TheEstimatedPlaceIsNeverInsideTheList) {
  const RandomRange lowest = [](int low, int) { return low; };
  // The upper bound of a range is exclusive, so the largest draw is `high - 1`.
  const RandomRange highest = [](int, int high) { return high - 1; };
  struct Case {
    int cups;
    std::optional<int> last;
    int place;
  };
  // The cups are taken as a whole percentage of place 50's and subtracted from 151: 199 of 200 is
  // 99, which gives 52. Nothing below 51 is returned.
  const Case cases[] = {
      {100, std::nullopt, 151},  // no place 50
      {100, 0, 151},             // place 50 without cups
      {100, 200, 101},           // 151 - 50
      {199, 200, 52},            // 151 - 99
      {200, 200, 51},            // 151 - 100
      {724, 200, 51},            // 151 - 362 would be inside the list
  };
  for (const Case& c : cases) EXPECT_EQ(EstimatePlace(c.cups, c.last, lowest), c.place) << c.cups;
  // Without cups the place is drawn from 500 to 999 and place 50 plays no part.
  EXPECT_EQ(EstimatePlace(0, 300, lowest), 500);
  EXPECT_EQ(EstimatePlace(0, 300, highest), 999);
}

}  // namespace
