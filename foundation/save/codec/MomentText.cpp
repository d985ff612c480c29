/*
 * Writes and reads moments and daily-reward stamps as numbers joined by colons. The parsers check
 * the number of fields, then pass them to MakeLocalDateTime, the one place where wide numbers
 * become a checked date.
 */
#include "foundation/save/codec/MomentText.h"

#include <fmt/format.h>

#include <limits>

#include "foundation/save/codec/TextFields.h"

std::optional<LocalDateTime> MakeLocalDateTime(std::int64_t year, std::int64_t month,
                                               std::int64_t day, std::int64_t hour,
                                               std::int64_t minute, std::int64_t second) {
  if (year < 1 || year > 9999) return std::nullopt;
  // A coarse limit that makes the casts below exact: without it month 4294967299 would narrow to
  // 3. Month 0 or day 45 still passes here and is refused by valid().
  for (const std::int64_t part : {month, day, hour, minute, second})
    if (part < 0 || part > 59) return std::nullopt;
  const LocalDateTime moment{static_cast<int>(year),   static_cast<int>(month),
                             static_cast<int>(day),    static_cast<int>(hour),
                             static_cast<int>(minute), static_cast<int>(second)};
  if (!moment.valid()) return std::nullopt;
  return moment;
}

std::string FormatMoment(const LocalDateTime& m) {
  return fmt::format("{}:{}:{}:{}:{}:{}", m.year, m.month, m.day, m.hour, m.minute, m.second);
}

std::optional<LocalDateTime> ParseMoment(std::string_view text) {
  const auto n = ParseNumberFields(text, ":");
  if (!n || n->size() != 6) return std::nullopt;
  return MakeLocalDateTime((*n)[0], (*n)[1], (*n)[2], (*n)[3], (*n)[4], (*n)[5]);
}

std::string FormatDailyReward(const DailyRewardStamp& stamp) {
  return fmt::format("{}:{}:{}:{}", stamp.day.year, stamp.day.month, stamp.day.day, stamp.order);
}

std::optional<DailyRewardStamp> ParseDailyReward(std::string_view text) {
  const auto n = ParseNumberFields(text, ":");
  if (!n || n->size() != 4) return std::nullopt;
  // Zero time keeps stamps of the same day and order equal. The day must exist, so "2023:2:29:0"
  // gives none.
  const auto day = MakeLocalDateTime((*n)[0], (*n)[1], (*n)[2], 0, 0, 0);
  const std::int64_t order = (*n)[3];
  // The order may be any int, negative ones included, since -1 means that no reward was taken.
  if (!day || order < std::numeric_limits<int>::min() || order > std::numeric_limits<int>::max())
    return std::nullopt;
  return DailyRewardStamp{*day, static_cast<int>(order)};
}
