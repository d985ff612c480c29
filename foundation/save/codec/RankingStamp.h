#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/save/codec/LocalDateTime.h"

// The leaderboard stamps: month/day/year, a blank, hour:minute:second on a 12-hour clock and
// "AM" or "PM" ("6/18/2023 10:23:32 AM"); month, day and hour without leading zeros, minutes
// and seconds with two digits. One form whatever the device's language.
std::string FormatRankingStamp(const LocalDateTime& moment);
// Read back by splitting at blanks, '/' and ':'; 12 AM is hour 0, 12 PM hour 12. None when
// the text does not give a valid moment.
std::optional<LocalDateTime> ParseRankingStamp(std::string_view text);
