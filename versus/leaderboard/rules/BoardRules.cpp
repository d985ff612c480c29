/*
 * Checks and repairs player names, checks country codes, and works out drifted cups and estimated
 * places, keeping no state between calls. Both name functions read text through one UTF-8 decoder
 * and one printable test, but CleanName refuses the whole name at the first bad character, while
 * SanitiseName drops bad characters and keeps the rest. Chance comes in through the caller's
 * RandomRange.
 */
#include "versus/leaderboard/rules/BoardRules.h"

#include <algorithm>
#include <cstdint>

namespace board_rules {
namespace {

// Decodes one UTF-8 code point at `at`, moving past it; none for an invalid sequence (then
// `at` moves one byte on).
std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  int length = 0;
  char32_t cp = 0;
  if (lead < 0x80) {
    length = 1;
    cp = lead;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2;
    cp = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    cp = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    cp = lead & 0x07;
  } else {
    ++at;
    return std::nullopt;
  }
  if (at + static_cast<std::size_t>(length) > text.size()) {
    ++at;
    return std::nullopt;
  }
  for (int i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[at + static_cast<std::size_t>(i)]);
    if ((next & 0xC0) != 0x80) {
      ++at;
      return std::nullopt;
    }
    cp = (cp << 6) | (next & 0x3F);
  }
  // Indexed by length: the lowest code point that needs that many bytes. The bytes C0 80 decode to
  // 0, below the 0x80 for length 2, so this overlong form is refused.
  static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kSmallest[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++at;
    return std::nullopt;
  }
  at += static_cast<std::size_t>(length);
  return cp;
}

// A space passes but a tab does not, so a tab inside a name makes CleanName refuse it and
// SanitiseName drop it.
bool Printable(char32_t cp) {
  return cp >= 0x20 && cp != 0x7F && !(cp >= 0x80 && cp < 0xA0) && cp != 0x2028 && cp != 0x2029 &&
         cp != 0xFEFF;
}

std::string_view TrimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

}  // namespace

std::optional<std::string> CleanName(std::string_view name) {
  const std::string_view trimmed = TrimBlanks(name);
  int count = 0;
  for (std::size_t at = 0; at < trimmed.size();) {
    const auto cp = NextCodePoint(trimmed, at);
    if (!cp || !Printable(*cp)) return std::nullopt;
    if (++count > kMaxNameLength) return std::nullopt;
  }
  if (count == 0) return std::nullopt;
  return std::string(trimmed);
}

std::string SanitiseName(std::string_view name) {
  std::string kept;
  for (std::size_t at = 0; at < name.size();) {
    const std::size_t start = at;
    const auto cp = NextCodePoint(name, at);
    if (cp && Printable(*cp)) kept.append(name.substr(start, at - start));
  }
  const std::string_view trimmed = TrimBlanks(kept);
  std::string capped;
  int count = 0;
  for (std::size_t at = 0; at < trimmed.size() && count < kMaxNameLength; ++count) {
    const std::size_t start = at;
    NextCodePoint(trimmed, at);
    capped.append(trimmed.substr(start, at - start));
  }
  // The cut can fall just after a blank inside the name, so the end is trimmed again.
  return std::string(TrimBlanks(capped));
}

bool ValidCountry(std::string_view country) {
  return country.size() == 2 &&
         std::ranges::all_of(country, [](char c) { return c >= 'A' && c <= 'Z'; });
}

int DriftCups(int cups, const RandomRange& random) {
  // The clamp holds both ends: 990 + 25 = 1015 becomes 999, and 10 - 15 = -5 becomes 0.
  const int step = random(0, 3) == 0 ? -15 : 25;
  return std::clamp(cups + step, 0, kMaxBoardCups);
}

int EstimatePlace(int localCups, std::optional<int> cupsOfLastPlace, const RandomRange& random) {
  if (localCups == 0) return random(500, 1000);
  // 64 bits keep localCups * 100 from overflowing. With 400 cups at the last place, 200 cups give
  // a quotient of 50 and place 101; 600 cups give 150, and 151 - 150 = 1 is raised to 51.
  const std::int64_t last = cupsOfLastPlace.value_or(0);
  const std::int64_t quotient = last > 0 ? std::int64_t{localCups} * 100 / last : 0;
  return static_cast<int>(std::max<std::int64_t>(151 - quotient, kTopCount + 1));
}

}  // namespace board_rules
