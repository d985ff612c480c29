/*
 * Cuts text at separators and turns pieces into numbers, with ParseWholeNumber as the one strict
 * reader behind ParseNumberFields. Pieces from SplitText are views into the caller's text, so that
 * text must outlive them.
 */
#include "foundation/save/codec/TextFields.h"

#include <charconv>

std::optional<std::int64_t> ParseWholeNumber(std::string_view text) {
  if (text.empty() || text.front() == '+') return std::nullopt;
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // An error code covers text with no number and values beyond 64 bits; stopping short of the end
  // refuses "12a", although 12 was read from it.
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

std::vector<std::string_view> SplitText(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  for (;;) {
    const std::size_t at = text.find(separator, start);
    // The rest after the last separator is always a piece: empty text gives one empty piece, and
    // "a-" gives "a" and an empty one.
    if (at == std::string_view::npos) {
      pieces.push_back(text.substr(start));
      return pieces;
    }
    pieces.push_back(text.substr(start, at - start));
    start = at + 1;
  }
}

std::optional<std::vector<std::int64_t>> ParseNumberFields(std::string_view text,
                                                           std::string_view separators) {
  std::vector<std::int64_t> numbers;
  std::size_t start = 0;
  for (;;) {
    const std::size_t at = text.find_first_of(separators, start);
    const auto piece = text.substr(start, at == std::string_view::npos ? at : at - start);
    const auto number = ParseWholeNumber(piece);
    // One bad piece discards the numbers already read, so empty text gives none and not an empty
    // list.
    if (!number) return std::nullopt;
    numbers.push_back(*number);
    if (at == std::string_view::npos) return numbers;
    start = at + 1;
  }
}

std::string JoinText(const std::vector<std::string>& pieces, char separator) {
  std::string text;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) text += separator;
    text += pieces[i];
  }
  return text;
}
