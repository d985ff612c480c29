#pragma once

#include <chrono>
#include <compare>

// A calendar date and wall-clock time in the device's local time zone (no zone stored).
struct LocalDateTime {
  int year = 1970;
  int month = 1;  // 1 to 12
  int day = 1;    // 1 to the month's length
  int hour = 0;   // 0 to 23
  int minute = 0;
  int second = 0;

  // A real calendar day, hour 0-23, minute and second 0-59.
  bool valid() const;
  // The same day at 00:00:00.
  LocalDateTime date() const { return {year, month, day, 0, 0, 0}; }

  // Conversions through the local time zone (localtime_r / mktime).
  static LocalDateTime FromTimePoint(std::chrono::system_clock::time_point moment);
  std::chrono::system_clock::time_point ToTimePoint() const;

  friend auto operator<=>(const LocalDateTime&, const LocalDateTime&) = default;
};
