#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "engine/core/CheckedNumber.h"

namespace engine {

// The integer a JSON number holds (whole, unsigned or with a fraction) through
// ClampToInteger; `fallback` when `value` is no number.
template <std::integral T>
T JsonInteger(const nlohmann::json& value, T fallback = T{}) {
  if (value.is_number_unsigned()) return ClampToInteger<T>(value.get<std::uint64_t>(), fallback);
  if (value.is_number_integer()) return ClampToInteger<T>(value.get<std::int64_t>(), fallback);
  if (value.is_number_float()) return ClampToInteger<T>(value.get<double>(), fallback);
  return fallback;
}

// The float a JSON number holds, clamped to the float range; `fallback` when `value` is no
// number or not finite.
inline float JsonFloat(const nlohmann::json& value, float fallback = 0.0f) {
  if (!value.is_number()) return fallback;
  const double number = value.get<double>();
  return std::isfinite(number) ? NarrowToFloat(number) : fallback;
}

}  // namespace engine
