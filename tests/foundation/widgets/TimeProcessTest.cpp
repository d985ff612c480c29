/*
 * Checks the minute, hour and day texts that TimeProcess makes from a count of seconds.
 */
#include <gtest/gtest.h>

#include <limits>

#include "foundation/widgets/TimeProcess.h"

namespace {

struct Case {
  double seconds;
  const char* minute;
  const char* hour;
  const char* day;
};

TEST(TimeProcessTest, CountdownTexts) {
  // Fractions are dropped, and the largest unit of each format grows without wrapping: 90061 s is
  // 1501 min 1 s, or 25 h 1 min 1 s, or 1 d 1 h 1 min 1 s.
  const Case cases[] = {
      {65.9, "01:05", "00:01:05", "0d 00:01:05"},
      {3725, "62:05", "01:02:05", "0d 01:02:05"},
      {90061, "1501:01", "25:01:01", "1d 01:01:01"},
      {59, "00:59", "00:00:59", "0d 00:00:59"},
      {0, "00:00", "00:00:00", "0d 00:00:00"},
      {360000, "6000:00", "100:00:00", "4d 04:00:00"},
      // A count that ran past zero, or a broken one, reads as zero.
      {-5, "00:00", "00:00:00", "0d 00:00:00"},
      {std::numeric_limits<double>::quiet_NaN(), "00:00", "00:00:00", "0d 00:00:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(TimeProcess::ConvertSecondToMinute(c.seconds), c.minute);
    EXPECT_EQ(TimeProcess::ConvertSecondToHour(c.seconds), c.hour);
    EXPECT_EQ(TimeProcess::ConvertSecondToDay(c.seconds), c.day);
  }
}

}  // namespace
