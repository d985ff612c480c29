#include <gtest/gtest.h>

#include <random>
#include <string>

#include "content/scenes/HeadlessRun.h"
#include "gameplay/run/Score.h"
#include "tests/support/EngineTest.h"
#include "tests/support/game/HeadlessRuns.h"

namespace {

constexpr int kVehicles = 10;
constexpr int kCrashLevel = 2;
constexpr int kCrashVehicle = 6;

bool IsDriven(int id) {
  return id == 0 || id == 1 || id == 2 || id == 4 || id == 6;
}

class HeadlessVehicleRun : public testing_support::EngineTest {};

TEST_F(HeadlessVehicleRun, AnUnknownVehicleIsRefused) {
  HeadlessRunOptions options;
  options.vehicle = kVehicles;
  std::string error;
  EXPECT_FALSE(PlayHeadlessRun(options, error));
  EXPECT_EQ(error, "there is no vehicle 10");
}

// Every vehicle of the catalogue at a soft and a full launch: the doll rides it to an end
// inside the level, nothing turns to NaN, and the sheet names the vehicle and its wreck. A
// soft roll of a driven vehicle breaks nothing.
TEST_F(HeadlessVehicleRun, EveryVehicleRidesToAnEndAtAnyPower) {
  for (int id = 0; id < kVehicles; ++id)
    for (const float power : {0.2f, 1.0f}) {
      HeadlessRunOptions options;
      options.level = 1;
      options.vehicle = id;
      options.power = power;
      options.seed = 7 + static_cast<unsigned>(id);
      std::string error;
      const auto report = PlayHeadlessRun(options, error);
      ASSERT_TRUE(report) << error;
      const std::string sheet = report->Format(options);
      SCOPED_TRACE(sheet);
      EXPECT_EQ(report->vehicle, id);
      EXPECT_NE(report->ended, RunEnd::None);
      EXPECT_TRUE(report->finite);
      EXPECT_GE(report->lowestY, report->levelBottom);
      EXPECT_NE(sheet.find("vehicle " + std::to_string(id) + ","), std::string::npos);
      EXPECT_NE(sheet.find("wrecked "), std::string::npos);
      if (power < 0.5f && IsDriven(id)) {
        EXPECT_EQ(report->vehicleBreaks, 0);
      }
    }
}

// A full launch down the level wrecks the truck: joints break and each scores.
TEST_F(HeadlessVehicleRun, AHardCrashBreaksJointsForVehiclePoints) {
  HeadlessRunOptions options;
  options.level = kCrashLevel;
  options.vehicle = kCrashVehicle;
  options.power = 1.0f;
  options.seed = 3;
  std::string error;
  const auto report = PlayHeadlessRun(options, error);
  ASSERT_TRUE(report) << error;
  SCOPED_TRACE(report->Format(options));
  EXPECT_GT(report->vehicleBreaks, 0);
  EXPECT_GT(report->byKind[static_cast<std::size_t>(SCORE_TYPE::VEHICLE)], 0);
}

// Random levels, dolls, vehicles, powers and seeds one after another in one engine, as the
// game plays them.
TEST_F(HeadlessVehicleRun, ManyRandomVehicleRunsEndInsideTheirLevels) {
  std::mt19937 pick(20261229);
  std::uniform_int_distribution<int> vehicle(0, kVehicles - 1);
  for (int i = 0; i < 100; ++i) {
    HeadlessRunOptions options = RandomRunOptions(pick);
    options.vehicle = vehicle(pick);
    ExpectRunEndsInsideItsLevel(options);
  }
}

}  // namespace
