#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Color.h"

namespace engine {

// A stretch of text in one colour; no colour: the text's own.
struct RichTextRun {
  std::string text;
  std::optional<Color> color;
  friend bool operator==(const RichTextRun&, const RichTextRun&) = default;
};

// Splits text with colour tags (<color=#f87411>...</color>, also #rgb, #rrggbbaa and the
// names red, green, blue, white, black, yellow, orange) into runs. Tags nest; a tag that is
// not understood, and a closing tag without an opening one, stay in the text as written.
std::vector<RichTextRun> ParseRichText(std::string_view text);

// "#rrggbb", "#rrggbbaa", "#rgb" or one of the names above; none otherwise.
std::optional<Color> ParseHtmlColor(std::string_view text);

}  // namespace engine
