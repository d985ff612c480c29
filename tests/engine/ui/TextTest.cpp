/*
 * Turns label text into what is shown and checks each stage: colour markup is split into runs,
 * runs are laid out as lines for a given script, size and width, and a localization key is
 * translated through a hook. The label tests set plain fields on a Text, so they call Refresh
 * before reading layout() or shownFontSize(); displayedText() is read without it. The language
 * hook is global and outlives a test body, so the fixture clears it.
 */
#include <gtest/gtest.h>

#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLanguage.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::Color;
using engine::RichTextRun;

TEST(RichTextTest, ColourTagsSplitTheTextIntoRuns) {
  const Color orange{0xf8 / 255.0f, 0x74 / 255.0f, 0x11 / 255.0f, 1.0f};
  struct Case {
    const char* text;
    std::vector<RichTextRun> runs;
  };
  // Tags nest: in the third row the inner close ends blue and "c" is red again, so an outer colour
  // has to be remembered. A fourth byte is alpha, 0x80 giving 128 / 255, and a colour without one
  // is opaque. Markup that is not understood stays in the text as written.
  const Case cases[] = {
      {"plain", {{"plain", {}}}},
      {"Unable to load <color=#f87411>game data</color> please",
       {{"Unable to load ", {}}, {"game data", orange}, {" please", {}}}},
      {"<color=red>a<color=#00f>b</color>c</color>",
       {{"a", Color::red()}, {"b", Color::blue()}, {"c", Color::red()}}},
      {"<color=#ff000080>half</color>", {{"half", Color{1, 0, 0, 128 / 255.0f}}}},
      {"<color=\"white\">w</color>", {{"w", Color::white()}}},
      {"<color=nope>x</color>", {{"<color=nope>x</color>", {}}}},  // not a colour: kept
      {"a</color>b", {{"a</color>b", {}}}},                        // nothing to close
      {"<color=#123456>open", {{"open", Color{0x12 / 255.0f, 0x34 / 255.0f, 0x56 / 255.0f, 1}}}},
      {"<b>bold</b>", {{"<b>bold</b>", {}}}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::ParseRichText(c.text), c.runs) << c.text;
}

class TextTest : public ui_test::UiTest {
 protected:
  // The hook set in the keyed test holds lambdas that capture a local by reference. Clearing it
  // here keeps a later test from calling into a body that has ended.
  ~TextTest() override { engine::TextLanguage::Clear(); }
  engine::Text& Label(glm::vec2 size) {
    return Box("label", {0, 0}, size).gameObject().AddComponent<engine::Text>();
  }
};

TEST_F(TextTest, LinesBreakAtTheWidthAndBestFitPicksTheLargestSizeThatFits) {
  engine::Text& text = Label({400, 200});
  text.fontSize = 60;
  text.text = "one two three four five six";
  text.Refresh(1.0f);
  EXPECT_GT(text.layout().lines.size(), 1u);
  for (const auto& line : text.layout().lines) EXPECT_LE(line.width, 400.0f);
  // With wrapping off only a newline starts a line, so the same words now give one line however
  // wide it gets.
  text.wrap = false;
  text.Refresh(1.0f);
  EXPECT_EQ(text.layout().lines.size(), 1u);
  text.text = "first\nsecond";
  text.Refresh(1.0f);
  EXPECT_EQ(text.layout().lines.size(), 2u);

  text.wrap = true;
  text.text = "one two three four five six";
  text.resizeTextForBestFit = true;
  text.resizeTextMinSize = 10;
  text.resizeTextMaxSize = 200;
  text.Refresh(1.0f);
  const int best = text.shownFontSize();
  // Strictly between the limits, so the size came from fitting the box and is not just one of the
  // bounds.
  EXPECT_GT(best, 10);
  EXPECT_LT(best, 200);
  EXPECT_LE(text.layout().height(), 200.0f);
  // One size up no longer fits.
  text.resizeTextMaxSize = text.resizeTextMinSize = best + 1;
  // With both limits equal there is a single size to choose, so the text is laid out at best + 1
  // whether it fits or not.
  text.Refresh(1.0f);
  const auto& bigger = text.layout();
  EXPECT_TRUE(bigger.height() > 200.0f || bigger.width > 400.0f || !bigger.fitsWidth);
  // A word too long for the width at any size falls back to the smallest.
  text.resizeTextMinSize = 10;
  text.resizeTextMaxSize = 200;
  text.text = std::string(200, 'W');
  text.Refresh(1.0f);
  EXPECT_EQ(text.shownFontSize(), 10);
}

TEST_F(TextTest, ChineseAndJapaneseLinesBreakBetweenCharacters) {
  using engine::TextLayout;
  using engine::TextScript;
  // Joins the pieces of each line, so the cases compare whole lines and do not depend on how a
  // line is cut into pieces.
  auto lines = [](const std::string& text, TextScript script, float width) {
    std::vector<std::string> out;
    for (const TextLayout::Line& line : TextLayout::Build({{text, {}}}, script, 40, width).lines) {
      out.emplace_back();
      for (const TextLayout::Piece& piece : line.pieces) out.back() += piece.text;
    }
    return out;
  };
  // Room for ten ideographs.
  const float ten = TextLayout::Build({{"一二三四五六七八九十", {}}}, TextScript::Cjk, 40, 0).width;
  // The row was measured with a width of 0, which sets no limit. The cases below all build on this
  // figure, so the test stops here if it is unusable.
  ASSERT_GT(ten, 0.0f);
  struct Case {
    const char* what;
    std::string text;
    TextScript script;
    std::vector<std::string> lines;
  };
  // Ten characters fit on a line. In the second row the full stop would be the eleventh, so the
  // tenth ideograph moves down with it rather than leave it at the start of a line. In the Korean
  // row the space at the break belongs to neither line.
  const Case cases[] = {
      {"ideographs break anywhere",
       "一二三四五六七八九十一二三",
       TextScript::Cjk,
       {"一二三四五六七八九十", "一二三"}},
      {"a closing mark stays with the character before it",
       "一二三四五六七八九十。",
       TextScript::Cjk,
       {"一二三四五六七八九", "十。"}},
      {"an opening bracket stays with what follows",
       "一二三四五六七八九「十」",
       TextScript::Cjk,
       {"一二三四五六七八九", "「十」"}},
      {"a Latin word is kept whole",
       "一二三四五六七八九Wi-Fi",
       TextScript::Cjk,
       {"一二三四五六七八九", "Wi-Fi"}},
      {"kana break like ideographs",
       "もう一度お試しくださいませ",
       TextScript::Cjk,
       {"もう一度お試しくださ", "いませ"}},
      {"Korean breaks at spaces only",
       "안녕하세요안녕하세요 세계",
       TextScript::Hangul,
       {"안녕하세요안녕하세요", "세계"}},
  };
  // Half a unit of slack keeps float rounding from pushing the tenth character down, and is far
  // too little to let an eleventh in.
  for (const Case& c : cases) EXPECT_EQ(lines(c.text, c.script, ten + 0.5f), c.lines) << c.what;

  // A long Japanese toast in a label: every line inside the width, nothing lost.
  engine::Text& text = Label({400, 400});
  text.font = TextScript::Cjk;
  text.fontSize = 40;
  text.text = "Wi-Fiまたはモバイルデータをオンにして、もう一度お試しください。";
  text.Refresh(1.0f);
  EXPECT_GT(text.layout().lines.size(), 2u);
  EXPECT_TRUE(text.layout().fitsWidth);
  std::string joined;
  for (const auto& line : text.layout().lines) {
    EXPECT_LE(line.width, 400.0f);
    for (const auto& piece : line.pieces) joined += piece.text;
  }
  // The source has no spaces, so the joined lines must equal it exactly; a space at a break would
  // be dropped.
  EXPECT_EQ(joined, text.text);
}

TEST_F(TextTest, KeyedTextFollowsTheLanguageHook) {
  engine::Text& text = Label({400, 100});
  text.localizationKey = "play";
  EXPECT_EQ(text.displayedText(), "play");  // no hook: the key itself
  std::string language = "English";
  // Both lambdas read `language` by reference, so assigning to it changes the next answer without
  // setting the hook again.
  engine::TextLanguage::Set(
      [&](std::string_view key) {
        return (language == "English" ? "Play " : "Jugar ") + std::string(key);
      },
      [&]() -> std::optional<engine::TextScript> {
        if (language == "Arabic") return engine::TextScript::Arabic;
        return engine::TextScript::Latin;
      });
  EXPECT_EQ(text.displayedText(), "Play play");
  language = "Spanish";
  EXPECT_EQ(text.displayedText(), "Jugar play");
  // The key wins over the text field while it is set; emptying it hands the label back to its own
  // text.
  text.localizationKey.clear();
  text.text = "as written";
  EXPECT_EQ(text.displayedText(), "as written");
  EXPECT_EQ(engine::TextLanguage::CurrentScript(), engine::TextScript::Latin);
  // A hook that throws shows the key and is logged.
  engine::TextLanguage::Set(
      [](std::string_view) -> std::string { throw std::runtime_error("no pack"); }, {});
  EXPECT_EQ(engine::TextLanguage::Translate("coins"), "coins");
  EXPECT_TRUE(log_.Contains("no pack"));
  // The second function was passed empty this time, so there is no script to report.
  EXPECT_EQ(engine::TextLanguage::CurrentScript(), std::nullopt);
}

}  // namespace
