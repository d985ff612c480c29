/*
 * Checks the text replacement that recolours art, using a table of inputs, key lists and expected
 * results.
 */
#include <gtest/gtest.h>

#include "content/templates/ArtLibrary.h"

namespace {

// One pass means written text isn't scanned again: #111111 becomes #222222 and stays so, though
// #222222 is also a key. List order beats length: #ABC matches #ABCDEF first, giving 1DEF.
TEST(ArtLibrary, RecolouringReplacesEveryKeyInOnePass) {
  const struct {
    const char* what;
    std::string text;
    ArtLibrary::Recolour recolour;
    std::string expected;
  } cases[] = {
      {"no keys", "<a fill=\"#FF0000\"/>", {}, "<a fill=\"#FF0000\"/>"},
      {"every use of a key", "#FF0000 x #FF0000", {{"#FF0000", "#00FF00"}}, "#00FF00 x #00FF00"},
      {"keys at both ends", "#111111#222222", {{"#111111", "#A"}, {"#222222", "#B"}}, "#A#B"},
      {"a new colour that is another key stays",
       "#111111 #222222",
       {{"#111111", "#222222"}, {"#222222", "#333333"}},
       "#222222 #333333"},
      {"the first listed key wins where two match",
       "#ABCDEF",
       {{"#ABC", "1"}, {"#ABCDEF", "2"}},
       "1DEF"},
      {"a start without a whole key", "#12 #123456 #", {{"#123456", "#0"}}, "#12 #0 #"},
      {"an empty key is ignored", "#1", {{"", "x"}, {"#1", "#2"}}, "#2"},
      {"no match", "plain text", {{"#FFFFFF", "#000000"}}, "plain text"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ArtLibrary::Recoloured(c.text, c.recolour), c.expected) << c.what;
}

}  // namespace
