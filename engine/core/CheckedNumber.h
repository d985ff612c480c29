#pragma once

#include <concepts>
#include <limits>
#include <type_traits>
#include <utility>

namespace engine {

// `value` as the integer type T, with nothing undefined on the way: a value past either end
// of T's range reads as that end, a fraction is cut toward zero, and NaN reads as `fallback`.
// The one conversion for outside numbers (remote configuration, content files, stored values)
// that reach an integer field.
template <std::integral T, class From>
requires std::is_arithmetic_v<From>
constexpr T ClampToInteger(From value, T fallback = T{}) {
  constexpr T kLowest = std::numeric_limits<T>::min();
  constexpr T kHighest = std::numeric_limits<T>::max();
  if constexpr (std::is_same_v<From, bool>) {
    return static_cast<T>(value ? 1 : 0);
  } else if constexpr (std::is_floating_point_v<From>) {
    if (value != value) return fallback;  // NaN
    // 2^digits: one past the highest value, exact in every binary floating type.
    constexpr long double kLimit =
        2.0L * static_cast<long double>(T{1} << (std::numeric_limits<T>::digits - 1));
    const auto wide = static_cast<long double>(value);
    if (!(wide < kLimit)) return kHighest;
    if constexpr (std::is_signed_v<T>) {
      if (wide < -kLimit) return kLowest;
    } else {
      if (wide <= -1.0L) return kLowest;
    }
    return static_cast<T>(wide);
  } else {
    if (std::cmp_less(value, kLowest)) return kLowest;
    if (std::cmp_greater(value, kHighest)) return kHighest;
    return static_cast<T>(value);
  }
}

// `value` as a float: a finite value past the float range reads as its largest float of that
// sign (the plain conversion is undefined there); infinities and NaN stay as they are.
constexpr float NarrowToFloat(double value) {
  constexpr double kMax = std::numeric_limits<float>::max();
  if (value > kMax && value < std::numeric_limits<double>::infinity())
    return static_cast<float>(kMax);
  if (value < -kMax && value > -std::numeric_limits<double>::infinity())
    return static_cast<float>(-kMax);
  return static_cast<float>(value);
}

}  // namespace engine
