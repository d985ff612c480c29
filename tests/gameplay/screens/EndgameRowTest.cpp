#include <gtest/gtest.h>

#include <cstdint>

#include "gameplay/screens/EndgameRow.h"

namespace {

// Steps a row's count the way the screen does: one Next per fixed step until it arrives.
int StepsToArrive(const EndgameRow& row, double step) {
  double current = 0.0;
  int steps = 0;
  do {
    current = row.Next(current, step);
    ++steps;
  } while (!row.Arrived(current) && steps < 100000);
  return steps;
}

TEST(EndgameRow, ARowArrivesInAboutTimeRunAtAnyTimeScale) {
  struct Case {
    std::int64_t value;
    float deltaTime;  // scaled delta when the row starts
    int steps;        // fixed steps of 0.02 s until it arrives (one more for rounding)
  };
  for (const Case& c : {Case{900, 0.02f, 9},   // 0.18 s / 0.02 s
                        Case{900, 0.01f, 18},  // slow motion when it started
                        Case{900, 0.0f, 9},    // paused when it started: one fixed step
                        Case{900, -1.0f, 9},   //
                        Case{0, 0.0f, 1},      // "0" for one step
                        Case{-40, 0.02f, 1},   //
                        Case{std::int64_t{1} << 50, 0.02f, 9}}) {
    const EndgameRow row{{}, c.value};
    const double step = row.Step(c.deltaTime, 0.02f, 0.18f);
    const int steps = StepsToArrive(row, step);
    EXPECT_GE(steps, c.steps) << c.value << " at dt " << c.deltaTime;
    EXPECT_LE(steps, c.steps + 1) << c.value << " at dt " << c.deltaTime;
  }
}

TEST(EndgameRow, AZeroOrBrokenPaceStillArrives) {
  const EndgameRow row{{}, 500};
  EXPECT_EQ(StepsToArrive(row, row.Step(0.02f, 0.02f, 0.0f)), 1);
  EXPECT_EQ(StepsToArrive(row, row.Step(0.0f, 0.0f, 0.18f)), 1);
  EXPECT_EQ(row.Next(499.0, -10.0), 499.0);  // never back
  EXPECT_EQ(row.Next(499.0, 10.0), 500.0);   // never past
}

}  // namespace
