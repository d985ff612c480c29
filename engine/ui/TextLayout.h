#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/TextScript.h"
#include "engine/ui/RichText.h"

namespace engine {

// Lines of text broken to a width, in pixels at one font size: each line is a row of pieces,
// one per colour, with their x from the line's start.
struct TextLayout {
  struct Piece {
    std::string text;
    std::optional<Color> color;
    float x = 0.0f;
    float width = 0.0f;
  };
  struct Line {
    std::vector<Piece> pieces;
    float width = 0.0f;
  };
  std::vector<Line> lines;
  float lineHeight = 0.0f;
  // Widest line, in pixels.
  float width = 0.0f;
  float height() const { return lineHeight * static_cast<float>(lines.size()); }
  // False when a single word is wider than the width it was broken to.
  bool fitsWidth = true;

  // Breaks `runs` at spaces, and between Chinese and Japanese characters (not before closing
  // marks or after opening brackets), so no line is wider than `wrapWidth` pixels (0: only at
  // '\n').
  // Without a font for the script, the result is empty.
  static TextLayout Build(const std::vector<RichTextRun>& runs, TextScript script, int pixelSize,
                          float wrapWidth);
};

}  // namespace engine
