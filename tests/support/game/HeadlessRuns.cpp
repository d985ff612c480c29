/*
 * Draws random run options and checks that a run played with given options ends within its level.
 */
#include "tests/support/game/HeadlessRuns.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int kLevels = 14;
constexpr int kDolls = 26;

}  // namespace

HeadlessRunOptions RandomRunOptions(std::mt19937& pick, HeadlessRunOptions base) {
  // Both bounds are inclusive, so levels run from 0 to 13 and dolls from 0 to 25.
  std::uniform_int_distribution<int> level(0, kLevels - 1), doll(0, kDolls - 1);
  std::uniform_real_distribution<float> power(0.0f, 1.0f);
  // The draws share one generator, so their order decides which run a given starting state yields.
  base.level = level(pick);
  base.doll = doll(pick);
  base.power = power(pick);
  base.seed = pick();
  return base;
}

void ExpectRunEndsInsideItsLevel(const HeadlessRunOptions& options) {
  std::string error;
  const auto report = PlayHeadlessRun(options, error);
  ASSERT_TRUE(report) << error;
  SCOPED_TRACE(report->Format(options));
  EXPECT_NE(report->ended, RunEnd::None);
  EXPECT_TRUE(report->finite);
  EXPECT_GE(report->lowestY, report->levelBottom);
}
