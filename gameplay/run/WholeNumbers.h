#pragma once

#include <cstdint>

// Float to whole-number conversions of scores, damage and sums. Values beyond the target
// range clamp to its ends and a NaN counts as 0, so a wild physics value never overflows.

// Drops the fraction toward zero (7.5 gives 7, -7.5 gives -7).
int TruncateToInt(float value);
std::int64_t TruncateToInt64(double value);

// Rounds to the nearest whole number, halves to the even neighbour (2.5 gives 2, 3.5 gives 4).
std::int64_t RoundHalfEven(double value);
