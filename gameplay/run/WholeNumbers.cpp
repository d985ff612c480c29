#include "gameplay/run/WholeNumbers.h"

#include <cmath>
#include <limits>

namespace {

template <class Int>
Int ClampToRange(double value) {
  if (std::isnan(value)) return 0;
  // The ends as doubles: the upper one rounds up to a power of two for int64.
  constexpr double lo = static_cast<double>(std::numeric_limits<Int>::min());
  constexpr double hi = static_cast<double>(std::numeric_limits<Int>::max());
  if (value <= lo) return std::numeric_limits<Int>::min();
  if (value >= hi) return std::numeric_limits<Int>::max();
  return static_cast<Int>(value);
}

}  // namespace

int whole_numbers_detail::ClampedTruncate(float value) {
  return ClampToRange<int>(std::trunc(static_cast<double>(value)));
}

std::int64_t TruncateToInt64(double value) {
  return ClampToRange<std::int64_t>(std::trunc(value));
}

std::int64_t RoundHalfEven(double value) {
  if (std::isnan(value) || std::isinf(value)) return ClampToRange<std::int64_t>(value);
  // Halves to even, whatever the current rounding mode.
  const double lower = std::floor(value);
  const double diff = value - lower;
  double rounded = lower;
  if (diff > 0.5 || (diff == 0.5 && std::fmod(lower, 2.0) != 0.0)) rounded = lower + 1.0;
  return ClampToRange<std::int64_t>(rounded);
}
