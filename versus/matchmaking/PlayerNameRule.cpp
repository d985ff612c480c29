#include "versus/matchmaking/PlayerNameRule.h"

#include <cstdint>
#include <vector>

namespace player_name_rule {

namespace {

// The length of the UTF-8 sequence led by `lead`; 0 for a byte that leads none.
std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0 && lead >= 0xC2) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

bool IsBlank(std::string_view c) {
  return c == " " || c == "\xC2\xA0";  // the space and the no-break space
}

// C0 and C1 controls and DEL, the line and paragraph separators.
bool IsControl(std::uint32_t code) {
  return code < 0x20 || (code >= 0x7F && code < 0xA0) || code == 0x2028 || code == 0x2029;
}

}  // namespace

std::optional<std::string> Accept(std::string_view typed) {
  // The code points that are kept, each as its bytes; bad UTF-8 refuses the name.
  std::vector<std::string_view> kept;
  for (std::size_t i = 0; i < typed.size();) {
    const auto lead = static_cast<unsigned char>(typed[i]);
    const std::size_t length = SequenceLength(lead);
    if (length == 0 || i + length > typed.size()) return std::nullopt;
    std::uint32_t code = length == 1 ? lead : lead & (0xFFu >> (length + 1));
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(typed[i + k]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      code = (code << 6) | (next & 0x3Fu);
    }
    if (!IsControl(code)) kept.push_back(typed.substr(i, length));
    i += length;
  }
  std::size_t first = 0;
  std::size_t last = kept.size();
  while (first < last && IsBlank(kept[first])) ++first;
  while (last > first && IsBlank(kept[last - 1])) --last;
  const std::size_t count = last - first;
  if (count == 0 || count > kMostCharacters) return std::nullopt;
  std::string name;
  for (std::size_t k = first; k < last; ++k) name += kept[k];
  return name;
}

}  // namespace player_name_rule
