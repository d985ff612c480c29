/*
 * Checks the rules that turn impact speeds and damage into numbers and effects, as plain functions
 * without engine or run. Tables sit on both sides of each limit, so a changed comparison or
 * rounding mode fails a row.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "gameplay/ragdoll/DamageRules.h"
#include "gameplay/run/WholeNumbers.h"

namespace {

TEST(DamageRules, HitsByTheThresholdsOfTwentyAndAHundred) {
  struct Case {
    int damage;
    bool flash, vibrate, boneBreak;
  };
  // Above 20 a hit vibrates, and up to 99 it also flashes. Exactly 100 vibrates without a flash,
  // and from 101 on it breaks the bone and does neither.
  const std::vector<Case> cases = {
      {0, false, false, false},  {20, false, false, false}, {21, true, true, false},
      {50, true, true, false},   {99, true, true, false},   {100, false, true, false},
      {101, false, false, true}, {500, false, false, true},
  };
  for (const Case& c : cases) {
    const HitOutcome outcome = ClassifyHit(c.damage, 20, 100);
    EXPECT_EQ(outcome.flash, c.flash) << c.damage;
    EXPECT_EQ(outcome.vibrate, c.vibrate) << c.damage;
    EXPECT_EQ(outcome.boneBreak, c.boneBreak) << c.damage;
  }
}

TEST(DamageRules, MultipliersOffsetsAndTheBonesThatShow) {
  struct Case {
    std::string part;
    float multiplier;
    int offset;
    int boneFrom;  // smallest damage that shows the bone; 0 for never
  };
  const std::vector<Case> cases = {
      {"Head", 1.25f, 5, 120},  {"Hip", 1.25f, 5, 110},     {"Spine", 1.25f, 5, 110},
      {"Chest", 1.25f, 5, 110}, {"LeftFoot", 0.75f, 0, 0},  {"RightFoot", 0.75f, 10, 0},
      {"LeftArm", 1.0f, 0, 0},  {"RightKnee", 1.0f, 10, 0}, {"RightHand", 1.0f, 10, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PartDamageMultiplier(c.part), c.multiplier) << c.part;
    EXPECT_EQ(PartSortingOffset(c.part), c.offset) << c.part;
    // Tested one below and at the limit: a head shows nothing at 119 and its bone at 120.
    if (c.boneFrom) {
      EXPECT_FALSE(ShowsBone(c.part, c.boneFrom - 1)) << c.part;
      EXPECT_TRUE(ShowsBone(c.part, c.boneFrom)) << c.part;
    } else {
      EXPECT_FALSE(ShowsBone(c.part, 10000)) << c.part;
    }
  }
}

TEST(DamageRules, DamageFromSpeedIsCutTowardZeroAndClamped) {
  EXPECT_EQ(HitDamage(10.0f, 0.75f), 7);  // 7.5
  EXPECT_EQ(HitDamage(115.0f, 1.0f), 115);
  EXPECT_EQ(HitDamage(96.0f, 1.25f), 120);
  EXPECT_EQ(HitDamage(std::numeric_limits<float>::quiet_NaN(), 1.0f), 0);
  // Too large for an int, so the result stops at the largest one. 3e9 * 1.25 = 3.75e9 ends there
  // too, instead of overflowing in the conversion.
  EXPECT_EQ(HitDamage(std::numeric_limits<float>::infinity(), 1.0f),
            std::numeric_limits<int>::max());
  EXPECT_EQ(HitDamage(3e9f, 1.25f), std::numeric_limits<int>::max());
  EXPECT_EQ(TruncateToInt(-7.5f), -7);
  EXPECT_EQ(TruncateToInt(-3e9f), std::numeric_limits<int>::min());
}

TEST(DamageRules, DismemberPointsRoundHalvesToEven) {
  // Divided by the multiplier, the exact values are 375, 450 and 525: 75 more for each further
  // part torn.
  EXPECT_EQ(DismemberPoints(0.75f, 1), 281);  // 281.25
  EXPECT_EQ(DismemberPoints(1.25f, 2), 562);  // 562.5
  EXPECT_EQ(DismemberPoints(1.0f, 3), 525);
  EXPECT_EQ(RoundHalfEven(2.5), 2);
  EXPECT_EQ(RoundHalfEven(3.5), 4);
  // A tie goes to the even neighbour on either side of zero, so -2.5 gives -2 and not -3.
  EXPECT_EQ(RoundHalfEven(-2.5), -2);
  EXPECT_EQ(RoundHalfEven(std::nan("")), 0);
}

}  // namespace
