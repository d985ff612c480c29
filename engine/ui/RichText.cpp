/*
 * Splits tagged text into coloured runs in a single pass. Plain characters gather in a buffer, a
 * stack holds the open colours, and a recognised tag flushes the buffer in the old colour before
 * it changes the stack. Whatever is not recognised falls through and is copied as text.
 */
#include "engine/ui/RichText.h"

#include <array>
#include <cctype>
#include <utility>

namespace engine {
namespace {

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::optional<Color> ParseHex(std::string_view hex) {
  std::array<int, 8> digits{};
  for (std::size_t i = 0; i < hex.size(); ++i)
    if ((digits[i] = HexDigit(hex[i])) < 0) return std::nullopt;
  auto channel = [&](std::size_t i) {
    return static_cast<float>(digits[i] * 16 + digits[i + 1]) / 255.0f;
  };
  // Times 17 doubles the digit: 8 becomes 136, the same as 88 in the long form.
  auto nibble = [&](std::size_t i) { return static_cast<float>(digits[i] * 17) / 255.0f; };
  switch (hex.size()) {
    case 3:
      return Color{nibble(0), nibble(1), nibble(2), 1.0f};
    case 6:
      return Color{channel(0), channel(2), channel(4), 1.0f};
    case 8:
      return Color{channel(0), channel(2), channel(4), channel(6)};
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<Color> ParseHtmlColor(std::string_view text) {
  // The length check keeps a lone quote from counting as both the opening and the closing one.
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
    text = text.substr(1, text.size() - 2);
  if (!text.empty() && text.front() == '#') return ParseHex(text.substr(1));
  static constexpr std::array<std::pair<std::string_view, Color>, 7> kNames{{
      {"red", {1, 0, 0, 1}},
      {"green", {0, 0.5f, 0, 1}},
      {"blue", {0, 0, 1, 1}},
      {"white", {1, 1, 1, 1}},
      {"black", {0, 0, 0, 1}},
      {"yellow", {1, 1, 0, 1}},
      {"orange", {1, 0.647f, 0, 1}},
  }};
  // Names must match exactly, so "Red" gives no colour, though hex digits may be in either case.
  for (const auto& [name, color] : kNames)
    if (text == name) return color;
  return std::nullopt;
}

std::vector<RichTextRun> ParseRichText(std::string_view text) {
  std::vector<RichTextRun> runs;
  std::vector<Color> stack;
  std::string current;
  auto flush = [&] {
    if (current.empty()) return;
    std::optional<Color> color;
    if (!stack.empty()) color = stack.back();
    // Neighbours of equal colour merge, so a tag that repeats the colour around it does not split
    // the run.
    if (!runs.empty() && runs.back().color == color)
      runs.back().text += current;
    else
      runs.push_back({std::move(current), color});
    // The buffer may have been moved from, so it is cleared before reuse.
    current.clear();
  };
  std::size_t i = 0;
  while (i < text.size()) {
    const std::string_view rest = text.substr(i);
    if (rest.starts_with(kOpen)) {
      const std::size_t end = rest.find('>');
      if (end != std::string_view::npos) {
        if (auto color = ParseHtmlColor(rest.substr(kOpen.size(), end - kOpen.size()))) {
          flush();
          stack.push_back(*color);
          i += end + 1;
          continue;
        }
      }
    } else if (rest.starts_with(kClose) && !stack.empty()) {
      flush();
      stack.pop_back();
      i += kClose.size();
      continue;
    }
    // For a rejected tag only its "<" is copied here; the scan resumes at the next character and
    // can still find a valid tag further on.
    current += text[i++];
  }
  // Emits the text after the last tag, in the colour still open if a tag was never closed.
  flush();
  return runs;
}

}  // namespace engine
