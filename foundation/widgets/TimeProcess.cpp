/*
 * Each conversion first reduces its input to whole, non-negative seconds, then splits them with
 * integer division and remainder; the day form reuses the hour form for what whole days leave
 * over.
 */
#include "foundation/widgets/TimeProcess.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

std::int64_t WholeSeconds(double second) {
  // NaN has to stop here, because casting it to an integer is undefined.
  if (!std::isfinite(second) || second <= 0.0) return 0;
  // Half the maximum keeps the cast below in range: the full maximum would round up to 2^63 as a
  // double, one more than the type holds.
  constexpr double kMax = static_cast<double>(std::numeric_limits<std::int64_t>::max() / 2);
  return static_cast<std::int64_t>(std::trunc(std::min(second, kMax)));
}

std::string HourForm(std::int64_t s) {
  // 3725 / 60 is 62 minutes, and % 60 leaves 2 beside the 1 hour. Hours are not wrapped at 24.
  return fmt::format("{:02}:{:02}:{:02}", s / 3600, s / 60 % 60, s % 60);
}

}  // namespace

std::string TimeProcess::ConvertSecondToMinute(double second) {
  const std::int64_t s = WholeSeconds(second);
  return fmt::format("{:02}:{:02}", s / 60, s % 60);
}

std::string TimeProcess::ConvertSecondToHour(double second) {
  return HourForm(WholeSeconds(second));
}

std::string TimeProcess::ConvertSecondToDay(double second) {
  const std::int64_t s = WholeSeconds(second);
  return fmt::format("{}d {}", s / 86400, HourForm(s % 86400));
}
