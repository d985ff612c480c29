#include "engine/ui/TextLayout.h"

#include <SDL_ttf.h>

#include "engine/render/Fonts.h"

namespace engine {
namespace {

struct Token {
  std::string text;
  std::optional<Color> color;
  bool space = false;
  bool newline = false;
  bool breakBefore = false;  // a line may break before it without a space (CJK)
};

float Measure(TTF_Font* font, const std::string& text) {
  int w = 0, h = 0;
  if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0.0f;
  return static_cast<float>(w);
}

// Punctuation and small kana that may not start a line, and brackets that may not end one.
bool NoLineStart(char32_t c) {
  static constexpr std::u32string_view kClosing =
      U"\u3001\u3002\uFF0C\uFF0E\uFF01\uFF1F\uFF1A\uFF1B\uFF09\u300D\u300F\u3011\u3015"
      U"\u3009\u300B\u30FC\u30FB\u3041\u3043\u3045\u3047\u3049\u3063\u3083\u3085\u3087"
      U"\u30A1\u30A3\u30A5\u30A7\u30A9\u30C3\u30E3\u30E5\u30E7";
  return kClosing.find(c) != std::u32string_view::npos;
}
bool NoLineEnd(char32_t c) {
  static constexpr std::u32string_view kOpening = U"\uFF08\u300C\u300E\u3010\u3014\u3008\u300A";
  return kOpening.find(c) != std::u32string_view::npos;
}

// Words, runs of spaces and line breaks, each in its run's colour. Chinese and Japanese
// characters are words of their own, as those languages break lines between characters.
std::vector<Token> Tokenize(const std::vector<RichTextRun>& runs) {
  std::vector<Token> tokens;
  bool afterCjk = false;      // the last character was CJK
  bool afterOpening = false;  // ... and an opening bracket, which may not end a line
  for (const RichTextRun& run : runs) {
    for (std::size_t i = 0; i < run.text.size();) {
      const std::size_t start = i;
      const char32_t c = NextCodePoint(run.text, i);
      const std::string_view bytes = std::string_view(run.text).substr(start, i - start);
      if (c == '\n') {
        tokens.push_back({{}, run.color, false, true});
        afterCjk = afterOpening = false;
        continue;
      }
      const bool space = c == ' ';
      const bool cjk = !space && ScriptOfText(bytes) == TextScript::Cjk;
      const bool breakBefore = (cjk || afterCjk) && !afterOpening && !NoLineStart(c);
      if (tokens.empty() || tokens.back().newline || tokens.back().space != space ||
          tokens.back().color != run.color || (!space && breakBefore))
        tokens.push_back({{}, run.color, space, false, !space && breakBefore});
      tokens.back().text += bytes;
      afterCjk = cjk;
      afterOpening = NoLineEnd(c);
    }
  }
  return tokens;
}

// Joins neighbouring pieces of one colour and measures the line.
void Finish(TTF_Font* font, TextLayout::Line& line, TextLayout& out) {
  std::vector<TextLayout::Piece> merged;
  for (auto& piece : line.pieces) {
    if (!merged.empty() && merged.back().color == piece.color)
      merged.back().text += piece.text;
    else
      merged.push_back(std::move(piece));
  }
  // Trailing spaces take no room.
  while (!merged.empty()) {
    std::string& t = merged.back().text;
    t.erase(t.find_last_not_of(' ') + 1);
    if (!t.empty()) break;
    merged.pop_back();
  }
  float x = 0.0f;
  for (auto& piece : merged) {
    piece.x = x;
    piece.width = Measure(font, piece.text);
    x += piece.width;
  }
  line.pieces = std::move(merged);
  line.width = x;
  out.width = std::max(out.width, x);
  out.lines.push_back(std::move(line));
  line = {};
}

}  // namespace

TextLayout TextLayout::Build(const std::vector<RichTextRun>& runs, TextScript script, int pixelSize,
                             float wrapWidth) {
  TextLayout out;
  TTF_Font* font = Fonts::Get(script, pixelSize);
  if (!font) return out;
  out.lineHeight = static_cast<float>(TTF_FontLineSkip(font));
  Line line;
  float x = 0.0f;
  bool afterSpace = false;  // a line may break only between words
  for (const Token& token : Tokenize(runs)) {
    if (token.newline) {
      Finish(font, line, out);
      x = 0.0f;
      afterSpace = false;
      continue;
    }
    const float w = Measure(font, token.text);
    if (token.space) {
      if (!line.pieces.empty()) {
        line.pieces.push_back({token.text, token.color, 0.0f, 0.0f});
        x += w;
        afterSpace = true;
      }
      continue;
    }
    if (wrapWidth > 0.0f && x + w > wrapWidth && (afterSpace || (token.breakBefore && x > 0.0f))) {
      Finish(font, line, out);
      x = 0.0f;
    }
    if (wrapWidth > 0.0f && w > wrapWidth) out.fitsWidth = false;
    line.pieces.push_back({token.text, token.color, 0.0f, 0.0f});
    x += w;
    afterSpace = false;
  }
  if (!line.pieces.empty() || out.lines.empty()) Finish(font, line, out);
  return out;
}

}  // namespace engine
