/*
 * Checks that converting numbers to a narrower type gives a defined result for any size of input.
 * Values out of range go to the nearest limit, and NaN goes to a fallback. The JSON readers follow
 * the same rule for numbers and give the fallback for other kinds of value.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/CheckedNumber.h"
#include "engine/core/JsonNumber.h"

namespace {

using engine::ClampToInteger;
constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(CheckedNumberTest, OutsideNumbersClampToTheIntegerRange) {
  EXPECT_EQ(ClampToInteger<int>(1e12), kMax);
  EXPECT_EQ(ClampToInteger<int>(-1e12), kMin);
  EXPECT_EQ(ClampToInteger<int>(kInf), kMax);
  EXPECT_EQ(ClampToInteger<int>(-kInf), kMin);
  // NaN has no nearest integer, so the second argument is returned.
  EXPECT_EQ(ClampToInteger<int>(kNaN, 7), 7);
  EXPECT_EQ(ClampToInteger<int>(2147483647.9), kMax);
  EXPECT_EQ(ClampToInteger<int>(-2147483648.9), kMin);
  // Fractions are cut toward zero, not rounded: -2.7 gives -2.
  EXPECT_EQ(ClampToInteger<int>(-2.7f), -2);
  EXPECT_EQ(ClampToInteger<int>(std::numeric_limits<std::int64_t>::max()), kMax);
  EXPECT_EQ(ClampToInteger<int>(std::numeric_limits<std::uint64_t>::max()), kMax);
  // The largest 64-bit signed value is about 9.22e18, so 9.3e18 lies just past it.
  EXPECT_EQ(ClampToInteger<std::int64_t>(9.3e18), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(ClampToInteger<std::int64_t>(-9.3e18), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(ClampToInteger<std::uint64_t>(-0.5), 0u);
  EXPECT_EQ(ClampToInteger<std::uint64_t>(-3), 0u);
  EXPECT_EQ(ClampToInteger<std::uint64_t>(1e30), std::numeric_limits<std::uint64_t>::max());
  EXPECT_EQ(ClampToInteger<std::uint8_t>(true), 1);
  // A finite value too large for float stops at the largest finite float, but infinity stays
  // infinite.
  EXPECT_EQ(engine::NarrowToFloat(1e300), std::numeric_limits<float>::max());
  EXPECT_EQ(engine::NarrowToFloat(-1e300), -std::numeric_limits<float>::max());
  EXPECT_EQ(engine::NarrowToFloat(kInf), std::numeric_limits<float>::infinity());
}

TEST(CheckedNumberTest, JsonNumbersOfEveryKindReadClampedAndOthersReadTheFallback) {
  struct Case {
    nlohmann::json value;
    int expected;
  };
  // The first two are the largest unsigned and the smallest signed 64-bit values, which nlohmann
  // stores as different kinds from each other and from the doubles after them. The text "12" and
  // `true` aren't converted, so they read as -1.
  const Case cases[] = {
      {nlohmann::json::parse("18446744073709551615"), kMax},
      {nlohmann::json::parse("-9223372036854775808"), kMin},
      {nlohmann::json::parse("1e12"), kMax},
      {nlohmann::json::parse("12.9"), 12},
      {nlohmann::json(kNaN), -1},
      {nlohmann::json("12"), -1},
      {nlohmann::json(true), -1},
      {nlohmann::json(), -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine::JsonInteger<int>(c.value, -1), c.expected) << c.value.dump();
  }
  EXPECT_EQ(engine::JsonFloat(nlohmann::json(1e300)), std::numeric_limits<float>::max());
  EXPECT_EQ(engine::JsonFloat(nlohmann::json(kNaN), 2.0f), 2.0f);
  EXPECT_EQ(engine::JsonFloat(nlohmann::json("3"), 2.0f), 2.0f);
}

}  // namespace
