/*
 * Checks player_name_rule::Accept, which returns the name to store or nothing when the typed one
 * is refused.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "versus/matchmaking/PlayerNameRule.h"

namespace {

struct NameCase {
  const char* name;
  std::string typed;
  // nullopt means the name is refused.
  std::optional<std::string> stored;
};

class PlayerNameRuleTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(PlayerNameRuleTest, TrimsCleansAndBounds) {
  EXPECT_EQ(player_name_rule::Accept(GetParam().typed), GetParam().stored);
}

// Blanks at the ends go and control characters are removed anywhere, then what is left must hold 1
// to 16 characters: 20 typed with four outer spaces pass as 16. Characters count, not bytes, so 16
// kana pass although they take 48 bytes. The byte 0xFF never occurs in UTF-8. The last literal is
// split because "\x85a" would read the a as another hex digit.
INSTANTIATE_TEST_SUITE_P(
    Names, PlayerNameRuleTest,
    ::testing::Values(NameCase{"Plain", "Zed", "Zed"},
                      NameCase{"Trimmed", "  Mira Kovac \t", "Mira Kovac"},
                      NameCase{"Empty", "", std::nullopt},
                      NameCase{"OnlyBlanks", "   ", std::nullopt},
                      NameCase{"OnlyControls", "\n\r\x07", std::nullopt},
                      NameCase{"ControlsRemoved", "Ze\nd\x1b", "Zed"},
                      NameCase{"SixteenKept", "abcdefghijklmnop", "abcdefghijklmnop"},
                      NameCase{"SeventeenRefused", "abcdefghijklmnopq", std::nullopt},
                      NameCase{"SixteenAfterTrim", "  abcdefghijklmnop  ", "abcdefghijklmnop"},
                      NameCase{"WideCharactersCountOnce", "ゆきこゆきこゆきこゆきこゆきこゆ",
                               "ゆきこゆきこゆきこゆきこゆきこゆ"},
                      NameCase{"BadUtf8Refused", "ab\xff", std::nullopt},
                      NameCase{"NoBreakSpaceTrimmed", "\xC2\xA0Kai\xC2\xA0", "Kai"},
                      NameCase{"C1ControlRemoved",
                               "K\xC2\x85"
                               "ai",
                               "Kai"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
