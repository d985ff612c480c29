/*
 * Renders text in several scripts and checks glyph coverage, where the ink lies, texture sizes,
 * caching and fallback between fonts. Strings written as code points pass through Utf8 before they
 * reach TextRenderer, and InkOf reduces a texture to a few numbers that can be compared. The text
 * cache and the font paths are reached through static calls, so the fixture clears the cache
 * around each test, and the test that changes the paths puts them back.
 */
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Fonts.h"
#include "engine/render/TextRenderer.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::TextRenderer;
using engine::TextScript;
using engine::TextStyle;

// Encodes code points as UTF-8 in one to four bytes, the first carrying the high bits and each
// later one six more. U+00E9 becomes C3 A9: 0xC0 | 3, then 0x80 | 0x29. The input must hold valid
// code points, as none are rejected.
std::string Utf8(std::u32string_view text) {
  std::string out;
  for (char32_t c : text) {
    auto put = [&](unsigned v) { out.push_back(static_cast<char>(v)); };
    if (c < 0x80) {
      put(c);
    } else if (c < 0x800) {
      put(0xC0 | (c >> 6)), put(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      put(0xE0 | (c >> 12)), put(0x80 | ((c >> 6) & 0x3F)), put(0x80 | (c & 0x3F));
    } else {
      put(0xF0 | (c >> 18)), put(0x80 | ((c >> 12) & 0x3F)), put(0x80 | ((c >> 6) & 0x3F)),
          put(0x80 | (c & 0x3F));
    }
  }
  return out;
}

struct Ink {
  int pixels = 0;
  // Stays 0 when there is no ink, so check pixels before relying on it.
  double meanX = 0;  // 0 (left edge) to 1 (right edge)
};

// Counts pixels with alpha above 128, which leaves out faint edges, and averages their columns as
// a share of the width. Ink at columns 10 and 30 of a texture 100 wide gives 0.2.
Ink InkOf(const engine::Texture& t) {
  Ink ink;
  double sum = 0;
  for (int y = 0; y < t.height(); ++y)
    for (int x = 0; x < t.width(); ++x)
      if (t.GetPixel32(x, y).a > 128) {
        ++ink.pixels;
        sum += x;
      }
  if (ink.pixels > 0) ink.meanX = sum / ink.pixels / t.width();
  return ink;
}

class TextTest : public testing_support::EngineTest {
 protected:
  TextTest() { TextRenderer::ClearCache(); }
  // Runs before the base class destructor, so the cache is emptied while the base part of the
  // fixture still exists.
  ~TextTest() override { TextRenderer::ClearCache(); }
};

TEST_F(TextTest, EveryLanguageDrawsItsOwnGlyphs) {
  struct Case {
    const char* language;
    std::u32string text;
    TextScript script;
  };
  const Case cases[] = {
      {"English", U"Play again", TextScript::Latin},
      {"Spanish", U"¡Jugar otra vez! Año", TextScript::Latin},
      {"German", U"Nochmal spielen: Größe", TextScript::Latin},
      {"Portuguese", U"Jogar de novo: ação", TextScript::Latin},
      {"French", U"Rejouer : élève, garçon", TextScript::Latin},
      {"Japanese", U"もう一度プレイ", TextScript::Cjk},
      {"Korean", U"다시 플레이", TextScript::Hangul},
      {"Chinese", U"再玩一次", TextScript::Cjk},
      {"Arabic", U"العب مرة أخرى", TextScript::Arabic},
  };
  const TextStyle style{32, 0, engine::TextAlign::Left};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    const std::string utf8 = Utf8(c.text);
    EXPECT_EQ(engine::ScriptOfLanguage(c.language), c.script);
    EXPECT_EQ(engine::ScriptOfText(utf8), c.script);
    TTF_Font* font = engine::Fonts::Get(c.script, style.pixelSize);
    ASSERT_TRUE(font) << engine::Fonts::path(c.script);
    // Asks the script's own font for each character, because a drawn texture alone could hide a
    // gap: a missing glyph may come from another font.
    for (char32_t ch : c.text) {
      if (ch == U' ') continue;
      EXPECT_TRUE(TTF_GlyphIsProvided32(font, ch)) << "missing U+" << std::hex << int(ch);
    }
    const auto texture = TextRenderer::Render(utf8, style);
    ASSERT_TRUE(texture);
    EXPECT_GE(texture->height(), 30);
    EXPECT_GT(InkOf(*texture).pixels, 100);
  }
}

TEST_F(TextTest, ArabicRunsRightToLeft) {
  // One letter followed by spaces: right to left the spaces go to the letter's left.
  const std::string text = Utf8(U"ب          ");
  const TextStyle style{32, 0, engine::TextAlign::Left};
  const auto rtl = TextRenderer::Render(text, style, TextScript::Arabic);
  // Same text and style as the line above, so only the script differs. A cache that ignored the
  // script would return the first texture and fail the check below.
  const auto ltr = TextRenderer::Render(text, style, TextScript::Latin);
  ASSERT_TRUE(rtl);
  ASSERT_TRUE(ltr);
  EXPECT_GT(InkOf(*rtl).meanX, 0.7);
  EXPECT_LT(InkOf(*ltr).meanX, 0.3);
}

TEST_F(TextTest, MixedLinesTakeEachCharacterFromAFontThatHasIt) {
  const TextStyle style{32, 0, engine::TextAlign::Left};
  // Gives -1 when nothing was rendered, rather than dereferencing null.
  auto width = [&](std::u32string_view text, TextScript script) {
    const auto t = TextRenderer::Render(Utf8(text), style, script);
    return t ? t->width() : -1;
  };
  // Korean text with an Arabic word: the Korean font has no Arabic, so that word is drawn by
  // the Arabic font, as wide as it is on its own.
  EXPECT_EQ(width(U"다시 العب", TextScript::Hangul),
            width(U"다시 ", TextScript::Hangul) + width(U"العب", TextScript::Arabic));

  // Numbers in an Arabic line keep their order: drawn left to right, at the left of the
  // line (the line runs right to left), exactly as on their own.
  const auto line = TextRenderer::Render(Utf8(U"العب 12"), style, TextScript::Arabic);
  const auto digits = TextRenderer::Render("12", style, TextScript::Latin);
  ASSERT_TRUE(line);
  ASSERT_TRUE(digits);
  // Keeps the row offset below from going negative.
  ASSERT_GE(line->height(), digits->height());
  // Compares the digits with the left end of the line, aligned at the top row since y grows
  // upwards: with heights 45 and 38, row 0 of the digits meets row 7 of the line.
  for (int y = 0; y < digits->height(); ++y)
    for (int x = 0; x < digits->width(); ++x)
      ASSERT_EQ(line->GetPixel32(x, line->height() - digits->height() + y),
                digits->GetPixel32(x, y))
          << x << "," << y;
}

TEST_F(TextTest, RenderedTextIsCachedByTextAndStyle) {
  const TextStyle small{20, 0, engine::TextAlign::Left};
  const TextStyle large{40, 0, engine::TextAlign::Left};
  const auto a = TextRenderer::Render("Coins: 120", small);
  ASSERT_TRUE(a);
  // Compares the returned pointers, so an equal picture rendered anew would not pass.
  EXPECT_EQ(TextRenderer::Render("Coins: 120", small), a);
  const auto b = TextRenderer::Render("Coins: 120", large);
  ASSERT_TRUE(b);
  EXPECT_NE(b, a);
  EXPECT_GT(b->height(), a->height());
  // Each number is a new cache entry. The upper bound shows that the cache stays within its
  // capacity, the lower one that making room does not leave it nearly empty.
  for (int i = 0; i < 700; ++i) TextRenderer::Render(std::to_string(i), small);
  EXPECT_LE(TextRenderer::cacheSize(), TextRenderer::kCacheCapacity);
  EXPECT_GT(TextRenderer::cacheSize(), TextRenderer::kCacheCapacity / 2);
}

TEST_F(TextTest, WrappingBreaksLongLines) {
  const std::string text = "the doll flies over the hills and far away";
  const auto one = TextRenderer::Render(text, TextStyle{24, 0, engine::TextAlign::Left});
  const auto wrapped = TextRenderer::Render(text, TextStyle{24, 120, engine::TextAlign::Center});
  ASSERT_TRUE(one);
  ASSERT_TRUE(wrapped);
  EXPECT_LE(wrapped->width(), 120);
  // The text needs at least three lines at this width, so a wrap that merely cut the line off
  // would fail.
  EXPECT_GE(wrapped->height(), one->height() * 3);
}

TEST_F(TextTest, BadTextAndMissingFontsGiveNoneWithoutCrashing) {
  const TextStyle style{24, 0, engine::TextAlign::Left};
  EXPECT_FALSE(TextRenderer::Render("", style));
  // The explicit length keeps the leading zero byte; without it the view would end there and
  // repeat the empty case above.
  EXPECT_FALSE(TextRenderer::Render(std::string_view("\0abc", 4), style));
  // FF and FE never occur in UTF-8, and C3 opens a two-byte sequence that the string ends before
  // completing.
  EXPECT_TRUE(TextRenderer::Render("ok\xff\xfe\xc3", style));  // bad bytes: drawn as replacements
  EXPECT_TRUE(TextRenderer::Render("size", TextStyle{100000, 0, engine::TextAlign::Left}));

  // A missing font: its text falls back to another font with the glyphs (the Korean one has
  // Han characters), and the failure is logged.
  const TextScript all[] = {TextScript::Latin, TextScript::Arabic, TextScript::Cjk,
                            TextScript::Hangul};
  // Holds the paths in the order of `all`, so the same index restores each one at the end.
  std::vector<std::string> kept;
  for (TextScript s : all) kept.push_back(engine::Fonts::path(s));
  engine::Fonts::SetPath(TextScript::Cjk, dataDir_.path() + "/no-font.ttf");
  EXPECT_TRUE(TextRenderer::Render(Utf8(U"再玩"), style));
  EXPECT_TRUE(log_.Contains("cannot open font"));
  // No font at all: nothing to draw with.
  for (TextScript s : all) engine::Fonts::SetPath(s, dataDir_.path() + "/no-font.ttf");
  // Size 25 has not been used in this test, so no earlier texture can answer for the missing
  // fonts.
  EXPECT_FALSE(TextRenderer::Render("abc", TextStyle{25, 0, engine::TextAlign::Left}));
  // The checks since the first path change are EXPECTs, which do not leave the test on failure, so
  // the paths are restored either way.
  for (std::size_t i = 0; i < kept.size(); ++i) engine::Fonts::SetPath(all[i], kept[i]);
  // Repeats the request that just gave nothing, so a remembered failure would show here.
  EXPECT_TRUE(TextRenderer::Render("abc", TextStyle{25, 0, engine::TextAlign::Left}));
}

}  // namespace
