// The daily features' rules apart from their screens: the login cycle, the wheel's draw and
// motion, the sale's offers, the mission period, the energy refill and the online ladder.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "foundation/save/codec/MomentText.h"
#include "foundation/widgets/TimeProcess.h"
#include "menus/daily/DailyCycle.h"
#include "menus/daily/DailyDeals.h"
#include "menus/daily/EnergyRefill.h"
#include "menus/daily/MissionEvent.h"
#include "menus/daily/OnlineLadder.h"
#include "menus/daily/WheelSpin.h"
#include "tests/support/EngineTest.h"

namespace {

using nlohmann::json;

// Engine tests for the content folder and the captured log.
using DailyCycleTest = testing_support::EngineTest;
using WheelSpinTest = testing_support::EngineTest;
using DailyDealsTest = testing_support::EngineTest;
using MissionEventTest = testing_support::EngineTest;
using EnergyRefillTest = testing_support::EngineTest;
using OnlineLadderTest = testing_support::EngineTest;

// A moment at 10:30 on the given date. The cases turn on the date alone, so one time of day serves
// them.
LocalDateTime Day(int y, int m, int d) {
  return {y, m, d, 10, 30, 0};
}

// The next order is the stored one plus 1, and 6 is followed by 0. It is due once today's date is
// later than the stamp's, however many days have passed: order 2 claimed on the 1st gives 3 on the
// 7th. Year, month and day have to be compared in that order, or 1 April would look earlier than
// 31 March.
TEST_F(DailyCycleTest, TheNextOrderComesOnALaterDateOnly) {
  struct Case {
    const char* stored;
    LocalDateTime today;
    // -2 is free to mean "none", because the orders run from 0 to 6 and -1 is the stamp before the
    // first claim.
    int order;  // -2: no new day
  };
  const Case cases[] = {
      {"2017:12:20:-1", Day(2024, 3, 7), 0},  // the default: the first cycle starts
      {"2024:3:6:0", Day(2024, 3, 7), 1},
      {"2024:3:6:6", Day(2024, 3, 7), 0},    // after the seventh day, the first again
      {"2024:3:1:2", Day(2024, 3, 7), 3},    // missed days do not reset the cycle
      {"2024:3:7:2", Day(2024, 3, 7), -2},   // claimed today
      {"2024:3:8:2", Day(2024, 3, 7), -2},   // a date ahead: the clock was set back
      {"2024:3:31:2", Day(2024, 4, 1), 3},   // month boundary
      {"2023:12:31:4", Day(2024, 1, 1), 5},  // year boundary
      {"2024:2:29:1", Day(2024, 3, 1), 2},   // leap day
      {"2024:3:6:9", Day(2024, 3, 7), 0},    // an order beyond 6 reads as -1
      {"2024:3:6:-7", Day(2024, 3, 7), 0},   // and one below -1
  };
  for (const Case& c : cases) {
    const auto stamp = ParseDailyReward(c.stored);
    ASSERT_TRUE(stamp) << c.stored;
    EXPECT_EQ(daily_cycle::NewDayOrder(*stamp, c.today).value_or(-2), c.order) << c.stored;
  }
  // The claim stamp keeps the date and the order and drops the time, so a claim one second before
  // midnight still counts for that day.
  EXPECT_EQ(FormatDailyReward(daily_cycle::ClaimStamp({2024, 3, 7, 23, 59, 59}, 2)), "2024:3:7:2");
}

TEST_F(DailyCycleTest, TheContentTableIsTheCycleAndABadOneFallsBack) {
  const daily_cycle::RewardTable& builtIn = daily_cycle::BuiltInRewards();
  EXPECT_EQ(builtIn[0].plain.coins, 350);
  // The ad reward is a separate optional entry and not a factor, so code that pays it must read it
  // and must first check that the day has one.
  EXPECT_EQ(builtIn[0].ad->coins, 1100);  // not twice 350
  EXPECT_FALSE(builtIn[1].ad.has_value());
  EXPECT_FALSE(builtIn[6].ad.has_value());
  EXPECT_EQ(builtIn[6].plain.items, std::vector<std::string>{"VEHICLE4"});
  EXPECT_EQ(builtIn[4].ad->kits, (std::array<int, 3>{12, 12, 12}));

  // Seven days, or the built-in table; a bad day keeps its built-in reward.
  EXPECT_EQ(daily_cycle::RewardTableFromJson(json::parse(R"({"days": [1, 2]})"))[3].plain.coins,
            5500);
  // Day i pays 10 * i coins, which tells a day read from the table from one that fell back to the
  // built-in reward. Days 2 and 5 are then spoiled in different ways.
  json days = json::array();
  for (int i = 0; i < 7; ++i) days.push_back({{"plain", {{"coins", 10 * i}}}});
  days[2] = "bad";
  days[5] = {{"plain", {{"coins", -40}, {"kits", {1, "x", 2}}}}, {"ad", {{"coins", 1e12}}}};
  const auto table = daily_cycle::RewardTableFromJson({{"days", days}});
  EXPECT_EQ(table[1].plain.coins, 10);
  EXPECT_FALSE(table[1].ad.has_value());
  // The fallback works day by day: day 2 is no object and takes the built-in reward, while its
  // neighbours keep what the table says.
  EXPECT_EQ(table[2].plain.kits, builtIn[2].plain.kits);
  EXPECT_EQ(table[5].plain.coins, 0);
  // Bad numbers inside a readable day are mended one at a time. The "x" becomes 0 in its own
  // place, so the 2 stays with the third kit; -40 coins become 0, and 1e12 stops at the largest
  // int.
  EXPECT_EQ(table[5].plain.kits, (std::array<int, 3>{1, 0, 2}));
  EXPECT_EQ(table[5].ad->coins, std::numeric_limits<int>::max());
}

// A segment owns the draws from its seed up to the next seed, so the winner is the last segment
// whose seed is not above the draw: 29 belongs to seed 10, and 30 starts the next one.
TEST_F(WheelSpinTest, ADrawWinsTheSegmentOfItsLowerBound) {
  const std::vector<int> seeds{0, 10, 30, 60};
  const std::pair<int, int> cases[] = {{0, 0},  {9, 0},  {10, 1}, {29, 1},
                                       {30, 2}, {59, 2}, {60, 3}, {99, 3}};
  for (const auto& [r, segment] : cases) EXPECT_EQ(wheel_spin::SegmentFor(seeds, r), segment) << r;

  // Seeded draws as the wheel makes them: 10 %, 20 %, 30 % and 40 %.
  engine::Random::InitState(1234);
  std::array<int, 4> wins{};
  constexpr int kDraws = 20000;
  for (int i = 0; i < kDraws; ++i)
    ++wins[wheel_spin::SegmentFor(seeds, engine::Random::Range(0, 100))];
  // The shares are the gaps between the seeds: 10, 20, 30 and, from 60 up to 100, 40. With 20000
  // draws the standard deviation is at most about 0.0035, so 0.015 leaves more than four of them,
  // and the fixed seed makes the result repeatable.
  const double expected[] = {0.1, 0.2, 0.3, 0.4};
  for (std::size_t i = 0; i < wins.size(); ++i)
    EXPECT_NEAR(static_cast<double>(wins[i]) / kDraws, expected[i], 0.015) << i;
}

TEST_F(WheelSpinTest, PrizeCodesAndTheTable) {
  // Kit prizes are coded as zero and below, and the index is the code with its sign turned. A
  // positive code is no kit and gives -1.
  EXPECT_EQ(wheel_spin::KitIndex(0), 0);
  EXPECT_EQ(wheel_spin::KitIndex(-1), 1);
  EXPECT_EQ(wheel_spin::KitIndex(-2), 2);
  EXPECT_EQ(wheel_spin::KitIndex(1), -1);
  EXPECT_EQ(wheel_spin::KitIndex(500), -1);

  const auto table = wheel_spin::TableFromJson(json::parse(
      R"({"maxSeed": 50, "segments": [{"prize": 100, "seed": 0}, {"prize": -9, "seed": 5},
          {"prize": -2, "seed": 20}, "bad"]})"));
  // Dropping an entry widens the one before it: with the seed at 5 gone, draws 5 to 19 go to the
  // first segment.
  ASSERT_EQ(table.segments.size(), 2u);  // the unknown code is left out
  EXPECT_EQ(table.maxSeed, 50);
  EXPECT_EQ(table.segments[1].prize, -2);
  // A table is replaced as a whole when its seeds make no sense. They must start at 0, rise
  // strictly and stay below maxSeed, since a segment starting at 10 of 10 could not be drawn; the
  // root must also be an object.
  for (const char* bad : {R"({"segments": [{"prize": 1, "seed": 3}]})",  // must start at 0
                          R"({"segments": [{"prize": 1, "seed": 0}, {"prize": 2, "seed": 0}]})",
                          R"({"maxSeed": 10, "segments": [{"prize": 1, "seed": 0},
                              {"prize": 2, "seed": 10}]})",
                          R"([])"})
    EXPECT_EQ(wheel_spin::TableFromJson(json::parse(bad)).segments.size(),
              wheel_spin::BuiltInTable().segments.size())
        << bad;
}

TEST_F(WheelSpinTest, TheFreeSpinCountdown) {
  struct Case {
    double since;
    int left;
    const char* text;
  };
  // Part seconds are cut off: 0.4 s after a spin 86399.6 remain, shown as 86399, and half a second
  // before the end already reads as ready. In the text, minutes and seconds have two digits but
  // hours do not: 18429 = 5 * 3600 + 7 * 60 + 9 gives 5:07:09.
  const Case cases[] = {
      {0.0, 86400, "Free in 24:00:00"},
      {0.4, 86399, "Free in 23:59:59"},
      {86400.0 - 18429.0, 18429, "Free in 5:07:09"},
      {86399.5, 0, "Ready"},
      {86400.0, 0, "Ready"},
      {3.0e8, 0, "Ready"},                   // the default moment, years ago
      {-5000.0, 86400, "Free in 24:00:00"},  // the clock set back: never more than the wait
  };
  for (const Case& c : cases) {
    const int left = wheel_spin::FreeSpinSecondsLeft(c.since, 86400.0);
    EXPECT_EQ(left, c.left) << c.since;
    EXPECT_EQ(wheel_spin::CountdownText(left, "Ready", "Free in "), c.text) << c.since;
  }
}

// The easing gets between half a turn and one and a half turns, so it has room to slow down
// wherever the marker is. The offset shifts this by -5 to 4 degrees, which gives the bounds 180 -
// 5 = 175 and 540 + 4 = 544.
TEST_F(WheelSpinTest, TheEaseAngleSpansAboutHalfATurnOrMore) {
  const glm::vec2 up{0.0f, 1.0f};
  for (int degrees = 0; degrees < 360; degrees += 15)
    for (int offset = -5; offset <= 4; ++offset) {
      const float r = glm::radians(static_cast<float>(degrees));
      const float a = wheel_spin::StoppingAngle({-std::sin(r), std::cos(r)}, up, offset);
      EXPECT_GE(a, 175.0f) << degrees << " " << offset;
      EXPECT_LT(a, 544.0f) << degrees << " " << offset;
    }
  // A marker without a direction has no angle to the pointer; it gets one full turn and not an
  // undefined number.
  EXPECT_FLOAT_EQ(wheel_spin::StoppingAngle({0.0f, 0.0f}, up, 0), 360.0f);
}

// The wheel's motion, turning a prize marker: it stops with the marker under the pointer.
TEST_F(WheelSpinTest, TheSpinStopsWithThePrizeUnderThePointer) {
  const glm::vec2 pointer{0.0f, 1.0f};
  for (const float startDegrees : {0.0f, 45.0f, 170.0f, 190.0f, 300.0f})
    for (const float speed : {700.0f, 850.0f, 1000.0f})
      for (const int turns : {4, 5}) {
        // The test keeps the wheel's angle itself, as Motion reports just how far each step
        // turned. With 0 at the pointer, 90 points left, at (-1, 0).
        float angle = startDegrees;  // the marker's direction, anticlockwise from the pointer
        auto marker = [&angle] {
          const float r = glm::radians(angle);
          return glm::vec2{-std::sin(r), std::cos(r)};
        };
        wheel_spin::Motion motion(speed, turns);
        float turned = 0.0f;
        int steps = 0;
        // The step limit turns a motion that does not come to rest into a failed check below and
        // not an endless loop.
        while (motion.phase() != wheel_spin::Motion::kStopped && steps < 100000) {
          const float d = motion.Step(0.02f);
          angle += d;
          turned += d;
          // The angle has to be up to date before this point: StoppingAngle measures from where
          // the marker is now, so leaving out the last step would move the stop by that much.
          if (motion.needsStoppingAngle())
            motion.BeginEasing(wheel_spin::StoppingAngle(marker(), pointer, 0));
          ++steps;
        }
        EXPECT_EQ(motion.phase(), wheel_spin::Motion::kStopped);
        EXPECT_GE(turned, 360.0f * static_cast<float>(turns));
        // The remainder is signed and nearest to zero, so stopping a degree early gives -1 and not
        // 359, and both sides meet the same limit of 3 degrees.
        const float off = std::remainder(angle, 360.0f);
        EXPECT_LT(std::abs(off), 3.0f) << startDegrees << " " << speed << " " << turns;
      }
}

// The kind decides how the amounts are read. A coin offer takes the first amount as coins; the
// item kinds take the first three as kits, and ItemAndCoin takes the fourth as coins. AllItem
// ignores a fourth amount, so its 700 pays nothing. Energy gives no prize here, so its caller has
// to grant it another way.
TEST_F(DailyDealsTest, OffersGrantByKind) {
  struct Case {
    eTypeDailySale kind;
    std::vector<int> amounts;
    int coins;
    std::array<int, 3> kits;
  };
  const Case cases[] = {
      {eTypeDailySale::Coin, {500}, 500, {0, 0, 0}},
      {eTypeDailySale::Item, {0, 4, 2}, 0, {0, 4, 0}},  // the first kit of 1 or more only
      {eTypeDailySale::Item, {0, 0, 0}, 0, {0, 0, 0}},
      {eTypeDailySale::ItemAndCoin, {1, 2, 3, 900}, 900, {1, 2, 3}},
      {eTypeDailySale::ItemAndCoin, {1}, 0, {1, 0, 0}},  // missing amounts count as 0
      {eTypeDailySale::AllItem, {3, 0, 5, 700}, 0, {3, 0, 5}},
      {eTypeDailySale::Energy, {5, 5, 5, 5}, 0, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    InfoSale offer;
    offer.eTypeDailySale = c.kind;
    offer.amounts = c.amounts;
    const DailyPrize prize = offer.Prize();
    EXPECT_EQ(prize.coins, c.coins) << static_cast<int>(c.kind);
    EXPECT_EQ(prize.kits, c.kits) << static_cast<int>(c.kind);
  }
}

// The whole text must be digits that fit an int; a space, a sign, a point or a trailing letter
// spoils it. 0 is a valid price, so callers must test for a missing value and not for zero. In the
// table, -1 stands for missing.
TEST_F(DailyDealsTest, APriceThatIsNoWholeNumberCannotBePaid) {
  const std::pair<const char*, int> cases[] = {
      {"500", 500}, {"0", 0},   {"", -1},    {"abc", -1},         {"12x", -1},
      {" 5", -1},   {"-5", -1}, {"1.5", -1}, {"99999999999", -1},
  };
  for (const auto& [text, price] : cases) {
    InfoSale offer;
    offer.price = text;
    EXPECT_EQ(offer.CoinPrice().value_or(-1), price) << text;
  }
}

TEST_F(DailyDealsTest, TheDealsAssetIsReadDefensively) {
  const auto asset = ScriptableObjectDailyDeal::FromJson(json::parse(R"({"dataDailySales": [
      {"infoSales": [{"eTypeDailySale": 2, "amounts": [1, 2, 3, 40], "eTypeSale": 0, "price": "90"},
                     {"eTypeDailySale": 9, "amounts": [1], "eTypeSale": 0, "price": "1"},
                     {"eTypeDailySale": 0, "amounts": [-5], "eTypeSale": 7}]},
      "bad"]})"));
  // The unreadable deal still takes up a place in the list, so it counts when a deal number wraps.
  ASSERT_EQ(asset->dataDailySales.size(), 2u);
  const auto& offers = asset->Deal(0)->infoSales;
  EXPECT_EQ(offers[0].Prize().coins, 40);
  EXPECT_EQ(offers[0].CoinPrice(), 90);
  for (std::size_t i = 1; i < offers.size(); ++i) {  // unknown kinds, missing offers
    EXPECT_TRUE(offers[i].Prize().empty()) << i;
    EXPECT_FALSE(offers[i].CoinPrice()) << i;
  }
  EXPECT_EQ(asset->Deal(2), asset->Deal(0));  // a number beyond the list wraps
  // An empty list has nothing to wrap to, so Deal gives null and callers must check for it.
  EXPECT_EQ(ScriptableObjectDailyDeal::FromJson(json::parse("[]"))->Deal(0), nullptr);

  // The game's deals: eight, and every coin price is a price.
  const auto content =
      engine::Resources::Load<ScriptableObjectDailyDeal>("SO/ScriptableObjectDailyDeal");
  ASSERT_TRUE(content);
  ASSERT_EQ(content->dataDailySales.size(), 8u);
  for (const auto& deal : content->dataDailySales)
    for (const auto& offer : deal.infoSales) {
      if (offer.eTypeSale == eTypeSale::Coin) {
        EXPECT_TRUE(offer.CoinPrice());
      }
      if (offer.eTypeDailySale == eTypeDailySale::Energy) {
        EXPECT_EQ(offer.eTypeSale, eTypeSale::RewardAds);  // nothing is sold for coins
      }
      // An energy offer has an empty prize by design of Prize(), so it is exempt from the rule
      // that an offer must give something.
      EXPECT_TRUE(offer.eTypeDailySale == eTypeDailySale::Energy || !offer.Prize().empty());
    }
}

// The first argument is the start of the day and the second the present moment: 30 seconds before
// the day's end leaves 30. At 90000 seconds the difference would be -3600, and it is held at 0.
TEST_F(DailyDealsTest, SecondsToMidnight) {
  const long long midnight = 1709769600;  // any day's start
  EXPECT_EQ(SecondsToMidnight(midnight, midnight), 86400);
  EXPECT_EQ(SecondsToMidnight(midnight, midnight + 86400 - 30), 30);
  EXPECT_EQ(SecondsToMidnight(midnight, midnight + 86400), 0);
  EXPECT_EQ(SecondsToMidnight(midnight, midnight + 90000), 0);  // past it, without a restart
  EXPECT_EQ(TimeProcess::ConvertSecondToHour(30), "00:00:30");
}

// Four days are 4 * 86400 = 345600 seconds, and the period ends on reaching that number, not after
// it. A reset starts from 0 and carries nothing over, however late it comes. A negative time only
// asks for a new stamp, so a clock set back does not cost the player their progress.
TEST_F(MissionEventTest, APeriodEndsAfterFourDays) {
  struct Case {
    long long since;
    bool reset, restamp;
    long long elapsed;
  };
  const Case cases[] = {
      {0, false, false, 0},           {1, false, false, 1},
      {345599, false, false, 345599}, {345600, true, false, 0},
      {9000000, true, false, 0},      {-1, false, true, 0},  // the clock set back
      {-400000, false, true, 0},
  };
  for (const Case& c : cases) {
    const auto check = mission_period::AtStart(c.since);
    EXPECT_EQ(check.reset, c.reset) << c.since;
    EXPECT_EQ(check.restamp, c.restamp) << c.since;
    EXPECT_EQ(check.elapsed, c.elapsed) << c.since;
  }
}

TEST_F(MissionEventTest, TheMissionsAssetAndTheIndexWrap) {
  const auto asset = ScriptableObjectMission::FromJson(json::parse(R"({"missions": [
      {"eTypeTaskMissionProgress": 1, "dataMissions": [
          {"amountTask": 5, "bonusMissions": [{"eTypeBonusMissionProgress": 3, "amountBonus": 2},
                                              {"eTypeBonusMissionProgress": 8, "amountBonus": 2}]},
          {"amountTask": 0}]},
      {"eTypeTaskMissionProgress": 5, "dataMissions": [{"amountTask": 5}]},
      {"eTypeTaskMissionProgress": 2, "dataMissions": []},
      {"eTypeTaskMissionProgress": 0, "dataMissions": [{"amountTask": 9}]}]})"));
  // Two of the four missions survive: kind 5 is unknown and the third has no steps. Within the
  // first, the step asking for 0 and the bonus of unknown kind 8 are dropped as well.
  ASSERT_EQ(asset->missions.size(), 2u);
  EXPECT_EQ(asset->missions[0].dataMissions.size(), 1u);
  EXPECT_EQ(asset->missions[0].dataMissions[0].bonusMissions.size(), 1u);
  // Negative indexes wrap from the end, so -1 of 2 is 1; a plain C++ remainder would give -1. At
  // returns a pointer into the asset's own list, so it must not outlive the asset.
  const std::pair<int, int> wraps[] = {{0, 0}, {1, 1}, {2, 0}, {7, 1}, {-1, 1}};
  for (const auto& [index, wrapped] : wraps) {
    EXPECT_EQ(asset->Wrap(index), wrapped) << index;
    EXPECT_EQ(asset->At(index), &asset->missions[static_cast<std::size_t>(wrapped)]) << index;
  }
  const auto content =
      engine::Resources::Load<ScriptableObjectMission>("SO/ScriptableObjectMission");
  ASSERT_TRUE(content);
  EXPECT_EQ(content->missions.size(), 3u);
}

// One energy comes back per 1800 seconds, up to 5. The stamp moves on by whole periods, not to the
// present, so the rest is kept and nothing is credited twice: 2 energy after 3605 s becomes 4, the
// stamp advances 3600, and 5 s count towards the next one.
TEST_F(EnergyRefillTest, TheCatchUpCreditsWholePeriodsOnce) {
  struct Case {
    int stored;
    long long since;
    int energy;
    long long intoPeriod, advance;
    bool restamp;
  };
  const Case cases[] = {
      {5, 0, 5, 0, 0, false},       {5, 7200, 5, 0, 7200, false},
      {3, 3600, 5, 0, 3600, false},  // two periods
      {4, 1799, 4, 1799, 0, false}, {4, 1800, 5, 0, 1800, false},
      {2, 3605, 4, 5, 3600, false}, {0, 86399, 5, 1799, 86400 - 1800, false},
      {1, 86400, 5, 0, 0, true},  // a day away refills
      {3, -60, 3, 0, 0, true},    // the clock set back: nothing credited, stamped again
      {-4, 0, 0, 0, 0, false},      {9, 60, 5, 60, 0, false},  // kept within 0..5
  };
  // A full store still advances its stamp, as 7200 s at 5 energy shows; otherwise that time would
  // be credited after the next spend. 86399 s is 47 whole periods, 84600 s, with 1799 left over.
  for (const Case& c : cases) {
    const auto catchUp = energy_refill::AtStart(c.stored, c.since);
    EXPECT_EQ(catchUp.energy, c.energy) << c.stored << " " << c.since;
    EXPECT_EQ(catchUp.intoPeriod, c.intoPeriod) << c.stored << " " << c.since;
    EXPECT_EQ(catchUp.advanceStamp, c.advance) << c.stored << " " << c.since;
    EXPECT_EQ(catchUp.restamp, c.restamp) << c.stored << " " << c.since;
  }
}

// The list is used as it stands for indexes 0 and 1. From index 2 the last entry is repeated and
// then grows by 300 seconds and 300 in prize per step: 300 and 500, 600 and 800, 900 and 1100.
TEST_F(OnlineLadderTest, PastTheListEachRewardGrows) {
  const std::vector<RewardInfo> ladder{{60, 100}, {300, 500}};
  const std::array<std::pair<int, int>, 5> expected{
      {{60, 100}, {300, 500}, {300, 500}, {600, 800}, {900, 1100}}};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const RewardInfo r = online_ladder::At(ladder, static_cast<int>(i));
    EXPECT_EQ(r.time, expected[i].first) << i;
    EXPECT_EQ(r.prize, expected[i].second) << i;
  }
  EXPECT_EQ(online_ladder::At({}, 3).prize, 0);
  // At this index the sum is far beyond an int, so the prize stops at the largest int and does not
  // wrap to a negative one.
  EXPECT_EQ(online_ladder::At(ladder, 1 << 30).prize, std::numeric_limits<int>::max());
  EXPECT_EQ(online_ladder::SecondsLeft(3725, 0), 3725);
  EXPECT_EQ(TimeProcess::ConvertSecondToMinute(3725), "62:05");
  // The time left is held between 0 and the full wait, so neither overshooting by a second nor a
  // negative time played leaves that range.
  EXPECT_EQ(online_ladder::SecondsLeft(60, 61), 0);
  EXPECT_EQ(online_ladder::SecondsLeft(60, -5), 60);

  const auto read = online_ladder::LadderFromJson(json::parse(
      R"({"rewards": [{"time": 0, "prize": 5}, {"time": 30, "prize": -1}, {"time": 30, "prize": 7},
          "bad"]})"));
  // A reward needs a time above 0 and a prize that is not negative; the entries that fail are
  // skipped, and the one with prize 7 moves to the front.
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0].prize, 7);
}

}  // namespace
