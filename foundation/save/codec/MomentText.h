#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/save/codec/LocalDateTime.h"

// Stored moments: local year, month, day, hour, minute and second in decimal without leading
// zeros, joined by ':' (7 March 2024 at 09:05:00 is "2024:3:7:9:5:0").
std::string FormatMoment(const LocalDateTime& moment);
// None unless the text is six numbers forming a valid local date and time.
std::optional<LocalDateTime> ParseMoment(std::string_view text);

// The daily reward's stamp: the local day in the moment form, ':' and the order of the
// last reward taken (-1: none), as "2024:3:7:2".
struct DailyRewardStamp {
  LocalDateTime day;  // time of day zero
  int order = -1;

  friend bool operator==(const DailyRewardStamp&, const DailyRewardStamp&) = default;
};

std::string FormatDailyReward(const DailyRewardStamp& stamp);
// None unless the text is a valid day and a whole order number.
std::optional<DailyRewardStamp> ParseDailyReward(std::string_view text);

// Builds a date and time from numbers that may be out of range; none when they are.
std::optional<LocalDateTime> MakeLocalDateTime(std::int64_t year, std::int64_t month,
                                               std::int64_t day, std::int64_t hour,
                                               std::int64_t minute, std::int64_t second);
