/*
 * Writes a moment on a 12-hour clock and reads it back by cutting the text into seven pieces: six
 * numbers and the half of the day. The hour is folded into 1 to 12 on the way out and unfolded to
 * 0 to 23 on the way in.
 */
#include "foundation/save/codec/RankingStamp.h"

#include <fmt/format.h>

#include <vector>

#include "foundation/save/codec/MomentText.h"
#include "foundation/save/codec/TextFields.h"

std::string FormatRankingStamp(const LocalDateTime& m) {
  // Hours 0 and 12 both leave remainder 0 and are written as 12; hour 15 becomes 3.
  const int hour12 = m.hour % 12 == 0 ? 12 : m.hour % 12;
  return fmt::format("{}/{}/{} {}:{:02}:{:02} {}", m.month, m.day, m.year, hour12, m.minute,
                     m.second, m.hour < 12 ? "AM" : "PM");
}

std::optional<LocalDateTime> ParseRankingStamp(std::string_view text) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t at = text.find_first_of(" /:", start);
    const auto piece = text.substr(start, at == std::string_view::npos ? at : at - start);
    // Empty pieces are dropped, so doubled separators do not change the count of seven.
    if (!piece.empty()) pieces.push_back(piece);
    if (at == std::string_view::npos) break;
    start = at + 1;
  }
  if (pieces.size() != 7) return std::nullopt;
  const bool pm = pieces[6] == "PM";
  if (!pm && pieces[6] != "AM") return std::nullopt;
  std::int64_t n[6];
  for (int i = 0; i < 6; ++i) {
    const auto value = ParseWholeNumber(pieces[static_cast<std::size_t>(i)]);
    if (!value) return std::nullopt;
    n[i] = *value;
  }
  const std::int64_t hour12 = n[3];
  if (hour12 < 1 || hour12 > 12) return std::nullopt;
  // 12 % 12 is 0, so 12 AM gives 0 and 12 PM gives 12, while 3 PM gives 15.
  const std::int64_t hour = hour12 % 12 + (pm ? 12 : 0);
  return MakeLocalDateTime(n[2], n[0], n[1], hour, n[4], n[5]);
}
