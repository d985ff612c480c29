/*
 * Checks the text forms of three dash-separated save lists: item keys, trial entries as key:count,
 * and best scores as index:score. Literal texts go through the parsers and the results are
 * compared with expected values, then some are formatted back. The tests share no state.
 */
#include <gtest/gtest.h>

#include "foundation/save/codec/BestScoreList.h"
#include "foundation/save/codec/ItemKeyList.h"
#include "foundation/save/codec/TextFields.h"
#include "foundation/save/codec/TrialList.h"

namespace {

using Keys = std::vector<std::string>;

// Repeats keep their first position: DOLL0-VEHICLE2-DOLL0-VEHICLE2 gives DOLL0, then VEHICLE2.
TEST(ItemKeyList, SplitsDropsRepeatsAndEmptyPieces) {
  struct Case {
    const char* text;
    Keys keys;
  };
  const Case cases[] = {
      {"DOLL0", {"DOLL0"}},
      {"DOLL0-VEHICLE2-LEVEL3", {"DOLL0", "VEHICLE2", "LEVEL3"}},
      {"DOLL0-VEHICLE2-DOLL0-VEHICLE2", {"DOLL0", "VEHICLE2"}},
      {"", {}},
      {"--DOLL0--DOLL3-", {"DOLL0", "DOLL3"}},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseItemKeyList(c.text), c.keys) << c.text;
  EXPECT_EQ(JoinText({"DOLL0", "VEHICLE2"}, '-'), "DOLL0-VEHICLE2");
}

TEST(TrialList, ReadsEntriesAfterThePlaceholder) {
  // Only an exact repeat goes: the second VEHICLE4:2 is dropped, while VEHICLE4:1 stays because
  // its count differs. The leading DOLL0 is not an entry, and formatting puts it back.
  const auto entries = ParseTrialList("DOLL0-VEHICLE4:2-DOLL7:1-VEHICLE4:2-VEHICLE4:1");
  const std::vector<TrialEntry> expected{{"VEHICLE4", 2}, {"DOLL7", 1}, {"VEHICLE4", 1}};
  EXPECT_EQ(entries, expected);
  EXPECT_EQ(FormatTrialList(entries), "DOLL0-VEHICLE4:2-DOLL7:1-VEHICLE4:1");
  EXPECT_EQ(FormatTrialList({}), "DOLL0");
}

TEST(TrialList, MalformedEntriesAreDropped) {
  // No colon, no key, a non-digit, zero plays, two digits, and the placeholder as an entry.
  const auto entries = ParseTrialList("DOLL0-VEHICLE4-:2-KIT1:x-DOLL3:0-DOLL5:12-DOLL0:3-DOLL9:9");
  EXPECT_EQ(entries, (std::vector<TrialEntry>{{"DOLL9", 9}}));
  EXPECT_TRUE(ParseTrialList("").empty());
  EXPECT_TRUE(ParseTrialList("garbage").empty());
}

TEST(BestScoreList, EntriesWithBlanksAnd64BitScores) {
  struct Case {
    const char* text;
    std::optional<BestScoreEntry> entry;
  };
  const Case cases[] = {
      {" 0:0", BestScoreEntry{0, 0}},
      {"3:500", BestScoreEntry{3, 500}},
      {"7:5000000000", BestScoreEntry{7, 5000000000LL}},
      {"3:", std::nullopt},
      {"x:5", std::nullopt},
      {"3:5:1", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseBestScoreEntry(c.text), c.entry) << c.text;
  EXPECT_EQ((BestScoreEntry{7, 5000000000LL}).text(), "7:5000000000");
}

TEST(BestScoreList, SplitKeepsEveryPieceAndNegativeScores) {
  EXPECT_EQ(SplitBestScores(" 0:0-3:500-bad"), (Keys{" 0:0", "3:500", "bad"}));
  // A dash right after a colon is a minus sign, not a separator, so 1:-5-2:6 splits into 1:-5 and
  // 2:6.
  EXPECT_EQ(SplitBestScores("1:-5-2:6"), (Keys{"1:-5", "2:6"}));
  EXPECT_EQ(SplitBestScores(""), (Keys{""}));
}

}  // namespace
