#pragma once

#include <string>

// Countdown texts from a number of seconds (truncated toward zero; a negative or non-finite
// count reads as 0). Each part below 10 gets a leading "0"; longer parts are written in full.
class TimeProcess {
 public:
  // "mm:ss" (65.9 -> "01:05").
  static std::string ConvertSecondToMinute(double second);
  // "hh:mm:ss" (3725 -> "01:02:05").
  static std::string ConvertSecondToHour(double second);
  // Whole days, "d ", then "hh:mm:ss" of the rest (90061 -> "1d 01:01:01").
  static std::string ConvertSecondToDay(double second);
};
