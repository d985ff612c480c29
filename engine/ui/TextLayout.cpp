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
};

float Measure(TTF_Font* font, const std::string& text) {
  int w = 0, h = 0;
  if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0.0f;
  return static_cast<float>(w);
}

// Words, runs of spaces and line breaks, each in its run's colour.
std::vector<Token> Tokenize(const std::vector<RichTextRun>& runs) {
  std::vector<Token> tokens;
  for (const RichTextRun& run : runs) {
    for (char c : run.text) {
      if (c == '\n') {
        tokens.push_back({{}, run.color, false, true});
        continue;
      }
      const bool space = c == ' ';
      if (tokens.empty() || tokens.back().newline || tokens.back().space != space ||
          tokens.back().color != run.color)
        tokens.push_back({{}, run.color, space, false});
      tokens.back().text += c;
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
    if (wrapWidth > 0.0f && x + w > wrapWidth && afterSpace) {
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
