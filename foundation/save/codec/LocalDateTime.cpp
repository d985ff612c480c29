/*
 * Checks calendar dates and converts them to and from time points by way of the C library's tm,
 * which counts years from 1900 and months from 0. March 2024 is thus held as 124 and 2.
 */
#include "foundation/save/codec/LocalDateTime.h"

#include <ctime>

bool LocalDateTime::valid() const {
  const std::chrono::year_month_day ymd{std::chrono::year(year),
                                        std::chrono::month(static_cast<unsigned>(month)),
                                        std::chrono::day(static_cast<unsigned>(day))};
  // The plain month and day ranges guard against numbers too large for chrono's small fields,
  // where they could wrap; ok() then refuses days such as 30 February.
  return month >= 1 && month <= 12 && day >= 1 && day <= 31 && ymd.ok() && hour >= 0 &&
         hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59;
}

LocalDateTime LocalDateTime::FromTimePoint(std::chrono::system_clock::time_point moment) {
  // Fractions of a second are lost here, so a round trip returns a whole second.
  const std::time_t t = std::chrono::system_clock::to_time_t(moment);
  std::tm tm{};
  localtime_r(&t, &tm);
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

std::chrono::system_clock::time_point LocalDateTime::ToTimePoint() const {
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_sec = second;
  tm.tm_isdst = -1;  // let the zone rules decide
  return std::chrono::system_clock::from_time_t(std::mktime(&tm));
}
