/*
 * Writes and reads a fixed-width date-time text. Parsing first compares the shape, then extracts
 * the numbers, and leaves the calendar check to MakeLocalDateTime.
 */
#include "foundation/save/codec/DeviceDateTimeText.h"

#include <fmt/format.h>

#include "foundation/save/codec/MomentText.h"
#include "foundation/save/codec/TextFields.h"

std::string FormatDeviceDateTime(const LocalDateTime& m) {
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", m.year, m.month, m.day, m.hour,
                     m.minute, m.second);
}

std::optional<LocalDateTime> ParseDeviceDateTime(std::string_view text) {
  // Exactly the written shape: digits at fixed places, '-', ' ' and ':' between them.
  constexpr std::string_view kShape = "0000-00-00 00:00:00";
  if (text.size() != kShape.size()) return std::nullopt;
  for (std::size_t i = 0; i < kShape.size(); ++i) {
    const bool digit = text[i] >= '0' && text[i] <= '9';
    // A '0' in the shape stands for any digit and other characters must match exactly. "2024-3-7
    // 9:05:00" already fails on length, while month 13 passes here and is refused at the end.
    if (kShape[i] == '0' ? !digit : text[i] != kShape[i]) return std::nullopt;
  }
  const auto n = ParseNumberFields(text, "- :");
  if (!n || n->size() != 6) return std::nullopt;
  return MakeLocalDateTime((*n)[0], (*n)[1], (*n)[2], (*n)[3], (*n)[4], (*n)[5]);
}
