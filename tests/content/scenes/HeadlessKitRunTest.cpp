/*
 * Plays whole runs without a window and checks what kits, button presses and props do to them.
 * WithKit builds options with a fixed level, power and seed, so its runs differ just in kit and
 * presses. Play gives a run its own engine and data folder and returns a report, or nothing and an
 * error. The checks read the report or the sheet formatted from it.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/scenes/HeadlessRun.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "tests/support/EngineTest.h"

namespace {

std::optional<HeadlessRunReport> Play(const HeadlessRunOptions& options, std::string& error) {
  // Declared before the engine, so it is destroyed after it; the path is set before the engine is
  // built.
  testing_support::TempDir folder;
  engine::Application::SetPersistentDataPath(folder.path());
  engine::Engine engine;
  return PlayHeadlessRun(options, error);
}

HeadlessRunOptions WithKit(int kit, std::vector<float> presses) {
  HeadlessRunOptions options;
  options.level = 0;
  options.power = 0.6f;
  options.seed = 3;
  options.kit = kit;
  options.useKitAt = std::move(presses);
  return options;
}

class HeadlessKitRun : public testing_support::EngineTest {};

TEST_F(HeadlessKitRun, EachKitIsCarriedUsedAndTheRunEndsFinite) {
  struct Case {
    int kit;
    std::vector<float> presses;
    const char* blast;  // what the sheet lists, or null
  };
  const Case cases[] = {
      {1, {0.3f, 1.5f, 2.7f, 3.9f}, nullptr},  // three uses, the fourth press finds no button
      {2, {0.3f, 0.5f}, "Missile at "},        // the second press comes while it thrusts
      {3, {0.4f, 0.8f}, "Bomb at 0.4"},        // one use: the second finds no button
  };
  for (const Case& c : cases) {
    const HeadlessRunOptions options = WithKit(c.kit, c.presses);
    std::string error;
    const auto report = Play(options, error);
    ASSERT_TRUE(report) << error;
    const std::string sheet = report->Format(options);
    SCOPED_TRACE(sheet);
    EXPECT_EQ(report->kit, c.kit);
    EXPECT_NE(report->ended, RunEnd::None);
    EXPECT_TRUE(report->finite);
    EXPECT_GE(report->lowestY, report->levelBottom);
    if (c.blast) {
      // One blast, although two presses were made: the second found the kit busy or used up.
      ASSERT_EQ(report->blownUp.size(), 1u);
      EXPECT_NE(sheet.find(std::string("blew up    ") + c.blast), std::string::npos);
    } else {
      EXPECT_TRUE(report->blownUp.empty());
    }
  }
}

TEST_F(HeadlessKitRun, AKitChangesTheFlightOnlyWhenUsed) {
  std::string error;
  HeadlessRunOptions plain = WithKit(-1, {});
  const auto without = Play(plain, error);
  const auto carried = Play(WithKit(3, {}), error);
  const auto used = Play(WithKit(3, {0.4f}), error);
  ASSERT_TRUE(without && carried && used) << error;
  // A carried bomb may still go off without a press, but not by 0.4 seconds, when the pressed one
  // fires.
  EXPECT_TRUE(carried->blownUp.empty() || carried->blownUp.front().second > 0.4f);
  // Both sheets are formatted with the same options, so a difference comes from the runs and not
  // from the options passed in.
  EXPECT_NE(used->Format(plain), without->Format(plain));
}

TEST_F(HeadlessKitRun, BadKitsPropsAndPressesAreRefused) {
  struct Case {
    HeadlessRunOptions options;
    const char* error;
  };
  HeadlessRunOptions noKit = WithKit(7, {});
  HeadlessRunOptions pressWithoutKit = WithKit(-1, {1.0f});
  HeadlessRunOptions badSlot = WithKit(-1, {});
  // Slot 5 is past the 2 slots of level 0, while prop 11 is a real one; badProp turns this round
  // with a good slot and prop 40.
  badSlot.props = {{5, 11}};
  HeadlessRunOptions badProp = WithKit(-1, {});
  badProp.props = {{0, 40}};
  const Case cases[] = {
      {noKit, "there is no kit 7"},
      {pressWithoutKit, "the use-kit button needs a kit: choose one"},
      {badSlot, "level 0 has no prop slot 5 (it has 2)"},
      {badProp, "there is no prop 40"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(Play(c.options, error));
    // The whole message is compared, not a fragment, so a change of wording shows up here.
    EXPECT_EQ(error, c.error);
  }
}

TEST_F(HeadlessKitRun, BarrelsOnThePropSlotsBlowUpWhenTheDollHitsThem) {
  HeadlessRunOptions options = WithKit(-1, {});
  options.level = 12;  // the ice cave: the doll slides into its first slot's barrel
  options.power = 0.3f;
  options.seed = 4;
  // Prop 11 is the TNT barrel, put on slots 0 and 1. The hit depends on this level, power and seed
  // together, so changing one can send the doll elsewhere.
  options.props = {{0, 11}, {1, 11}};
  std::string error;
  const auto report = Play(options, error);
  ASSERT_TRUE(report) << error;
  const std::string sheet = report->Format(options);
  SCOPED_TRACE(sheet);
  EXPECT_NE(report->ended, RunEnd::None);
  EXPECT_TRUE(report->finite);
  EXPECT_NE(sheet.find("blew up    TNT Barrel"), std::string::npos);
}

}  // namespace
