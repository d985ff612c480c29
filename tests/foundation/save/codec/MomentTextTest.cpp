/*
 * Checks the text forms of dates and times in saves: colon-separated moments, daily reward stamps,
 * twelve-hour ranking stamps and the fixed-width device form. Valid values are formatted and
 * parsed back, while malformed texts must give an empty optional rather than a partly filled
 * moment. The last part switches the process time zone to check conversion between time points and
 * local time.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "foundation/save/codec/DeviceDateTimeText.h"
#include "foundation/save/codec/MomentText.h"
#include "foundation/save/codec/RankingStamp.h"

namespace {

TEST(MomentText, WritesWithoutLeadingZerosAndReadsBack) {
  const LocalDateTime moment{2024, 3, 7, 9, 5, 0};
  EXPECT_EQ(FormatMoment(moment), "2024:3:7:9:5:0");
  EXPECT_EQ(ParseMoment("2024:3:7:9:5:0"), moment);
  EXPECT_EQ(ParseMoment("2017:12:20:00:00:00"), (LocalDateTime{2017, 12, 20, 0, 0, 0}));
}

TEST(MomentText, MalformedMomentsReadAsNone) {
  // The list covers wrong field counts, values out of range, empty or non-numeric fields, stray
  // characters and an overflowing year. 29 February fails for 2023 but passes below for 2024, a
  // leap year.
  for (const char* text :
       {"", "2024:3:7:9:5", "2024:3:7:9:5:0:1", "2024:13:7:9:5:0", "2023:2:29:0:0:0",
        "2024:3:7:24:0:0", "2024:3:7:9:60:0", "a:b:c:d:e:f", "2024::7:9:5:0", "2024:3:7:9:5:0 ",
        "+2024:3:7:9:5:0", "99999999999999999999:1:1:0:0:0"})
    EXPECT_FALSE(ParseMoment(text)) << text;
  EXPECT_TRUE(ParseMoment("2024:2:29:23:59:59"));
}

TEST(DailyRewardText, RoundTripsAndRejectsMalformed) {
  // The text holds only the date and the number, so the time of day must be zero for the stamp to
  // survive the round trip.
  const DailyRewardStamp stamp{{2024, 3, 7, 0, 0, 0}, 2};
  EXPECT_EQ(FormatDailyReward(stamp), "2024:3:7:2");
  EXPECT_EQ(ParseDailyReward("2024:3:7:2"), stamp);
  EXPECT_EQ(ParseDailyReward("2017:12:20:-1"), (DailyRewardStamp{{2017, 12, 20, 0, 0, 0}, -1}));
  for (const char* text : {"", "2024:3:7", "2024:3:32:1", "2024:3:7:x", "2024:3:7:1:0"})
    EXPECT_FALSE(ParseDailyReward(text)) << text;
}

TEST(RankingStamp, TwelveHourClockBothWays) {
  struct Case {
    LocalDateTime moment;
    const char* text;
  };
  // Hour 0 is written as 12 AM, 12 as 12 PM and 13 as 1 PM. Minutes and seconds keep two digits,
  // the other fields don't.
  const Case cases[] = {
      {{2023, 6, 18, 10, 23, 32}, "6/18/2023 10:23:32 AM"},
      {{2023, 6, 18, 0, 5, 9}, "6/18/2023 12:05:09 AM"},
      {{2023, 6, 18, 12, 0, 0}, "6/18/2023 12:00:00 PM"},
      {{2024, 12, 1, 23, 59, 59}, "12/1/2024 11:59:59 PM"},
      {{2024, 1, 2, 13, 4, 5}, "1/2/2024 1:04:05 PM"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatRankingStamp(c.moment), c.text);
    EXPECT_EQ(ParseRankingStamp(c.text), c.moment) << c.text;
  }
}

TEST(RankingStamp, MalformedStampsReadAsNone) {
  for (const char* text : {"", "6/18/2023 10:23:32", "6/18/2023 13:23:32 PM",
                           "6/18/2023 0:23:32 AM", "18/6/2023 10:23:32 AM", "6/18/2023 10:23:32 XM",
                           "2023-06-18 10:23:32", "6/18/2023 10:23 AM"})
    EXPECT_FALSE(ParseRankingStamp(text)) << text;
}

TEST(DeviceDateTimeText, OneFixedFormRoundTrips) {
  const LocalDateTime moment{2024, 3, 7, 9, 5, 0};
  EXPECT_EQ(FormatDeviceDateTime(moment), "2024-03-07 09:05:00");
  EXPECT_EQ(ParseDeviceDateTime("2024-03-07 09:05:00"), moment);
  for (const char* text : {"", "2024-3-7 9:5:0", "2024-03-07T09:05:00", "2024-02-30 09:05:00",
                           "3/7/2024 9:05:00 AM", "2024-03-07 09:05:00 "})
    EXPECT_FALSE(ParseDeviceDateTime(text)) << text;
}

}  // namespace

namespace {

// Runs the body with the process time zone set to `zone`, then restores it.
class TimeZoneTest : public ::testing::Test {
 protected:
  void SetZone(const char* zone) {
    setenv("TZ", zone, 1);
    // The C library rereads TZ here; changing the variable alone need not affect later
    // conversions.
    tzset();
  }
  ~TimeZoneTest() override {
    if (saved_)
      setenv("TZ", saved_->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }

 private:
  // Copied when the fixture is built, before a test calls SetZone, because setenv may invalidate
  // the pointer from getenv. Empty means TZ was unset.
  std::optional<std::string> saved_ =
      std::getenv("TZ") ? std::optional<std::string>(std::getenv("TZ")) : std::nullopt;
};

TEST_F(TimeZoneTest, LocalTimeFollowsTheZone) {
  const auto epochPlusDay =
      std::chrono::system_clock::from_time_t(86400 + 3600);  // 2 Jan 1970 01:00 UTC
  SetZone("UTC");
  EXPECT_EQ(LocalDateTime::FromTimePoint(epochPlusDay), (LocalDateTime{1970, 1, 2, 1, 0, 0}));
  // POSIX zone texts count westwards, so -9 means nine hours ahead of UTC: 01:00 becomes 10:00.
  SetZone("JST-9");
  EXPECT_EQ(LocalDateTime::FromTimePoint(epochPlusDay), (LocalDateTime{1970, 1, 2, 10, 0, 0}));
  EXPECT_EQ((LocalDateTime{1970, 1, 2, 10, 0, 0}).ToTimePoint(), epochPlusDay);
}

}  // namespace
