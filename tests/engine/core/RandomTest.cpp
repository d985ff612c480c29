/*
 * Checks the bounds of the integer and float ranges and that a seed fixes the sequence. Seeding
 * first makes each run draw the same numbers.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"

using engine::Random;

TEST(RandomTest, IntegerRangeIncludesTheFirstBoundOnly) {
  struct Case {
    int first, second;
    std::set<int> expected;
  };
  // The second bound is left out in either direction: {3, 0} gives 3, 2 and 1 but not 0. Equal
  // bounds give that one value.
  const Case cases[] = {{0, 3, {0, 1, 2}}, {3, 0, {3, 2, 1}}, {-2, 1, {-2, -1, 0}}, {5, 5, {5}}};
  Random::InitState(7);
  for (const Case& c : cases) {
    std::set<int> seen;
    // Enough draws to meet every value of these small ranges.
    for (int i = 0; i < 500; ++i) seen.insert(Random::Range(c.first, c.second));
    EXPECT_EQ(seen, c.expected) << c.first << ".." << c.second;
  }
}

TEST(RandomTest, FloatRangeStaysWithinBothBounds) {
  Random::InitState(9);
  for (int i = 0; i < 10000; ++i) {
    const float f = Random::Range(2.0f, -1.0f);
    ASSERT_GE(f, -1.0f);
    ASSERT_LE(f, 2.0f);
  }
  EXPECT_FLOAT_EQ(Random::Range(4.0f, 4.0f), 4.0f);
}

TEST(RandomTest, TheSameSeedRepeats) {
  Random::InitState(42);
  std::vector<std::uint32_t> a, b;
  for (int i = 0; i < 16; ++i) a.push_back(Random::NextUInt());
  Random::InitState(42);
  for (int i = 0; i < 16; ++i) b.push_back(Random::NextUInt());
  EXPECT_EQ(a, b);
  Random::InitState(43);
  EXPECT_NE(Random::NextUInt(), a[0]);
}
