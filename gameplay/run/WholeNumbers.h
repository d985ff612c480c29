#pragma once

#include <cmath>
#include <cstdint>

// Float to whole-number conversions of scores, damage and sums. Values beyond the target
// range clamp to its ends and a NaN counts as 0, so a wild physics value never overflows.

namespace whole_numbers_detail {
int ClampedTruncate(float value);
}  // namespace whole_numbers_detail

// Drops the fraction toward zero (7.5 gives 7, -7.5 gives -7). Inline: asked for every
// contact of every step; within int's range it is one conversion.
inline int TruncateToInt(float value) {
  return std::abs(value) < 2147483648.0f ? static_cast<int>(value)
                                         : whole_numbers_detail::ClampedTruncate(value);
}
std::int64_t TruncateToInt64(double value);

// Rounds to the nearest whole number, halves to the even neighbour (2.5 gives 2, 3.5 gives 4).
std::int64_t RoundHalfEven(double value);
