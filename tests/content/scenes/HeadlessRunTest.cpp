#include <gtest/gtest.h>

#include <random>
#include <string>

#include "content/scenes/HeadlessRun.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/render/TextureCache.h"
#include "tests/support/EngineTest.h"
#include "tests/support/game/HeadlessRuns.h"

namespace {

// Each run in an engine and a data folder of its own, as the command plays it.
std::optional<HeadlessRunReport> Play(const HeadlessRunOptions& options, std::string& error) {
  testing_support::TempDir folder;
  engine::Application::SetPersistentDataPath(folder.path());
  engine::Engine engine;
  return PlayHeadlessRun(options, error);
}

class HeadlessRun : public testing_support::EngineTest {};

TEST_F(HeadlessRun, TheSameOptionsAndSeedPrintTheSameRun) {
  HeadlessRunOptions options;
  options.level = 3;
  options.doll = 5;
  options.power = 0.85f;
  options.seed = 42;
  std::string error;
  const auto first = Play(options, error);
  const auto second = Play(options, error);
  ASSERT_TRUE(first && second) << error;
  EXPECT_EQ(first->Format(options), second->Format(options));
  EXPECT_NE(first->ended, RunEnd::None);
  EXPECT_GT(first->total, 0);
  EXPECT_NE(first->Format(options).find("level 3 \"Construction Site\""), std::string::npos);
  // Nothing was drawn, so no picture was decoded.
  EXPECT_EQ(engine::TextureCache::heldBytes(), 0u);

  options.seed = 43;  // the launch's random factor differs
  const auto other = Play(options, error);
  ASSERT_TRUE(other) << error;
  EXPECT_NE(other->Format(options), first->Format(options));
}

TEST_F(HeadlessRun, UnknownLevelsAndDollsAreRefused) {
  std::string error;
  HeadlessRunOptions options;
  options.level = 99;
  EXPECT_FALSE(Play(options, error));
  EXPECT_EQ(error, "there is no level 99");
  options.level = 0;
  options.doll = 99;
  EXPECT_FALSE(Play(options, error));
  EXPECT_EQ(error, "there is no doll 99");
}

// One after another in one engine, the scene loaded anew for each, as the game does.
TEST_F(HeadlessRun, ManyRandomRunsEndInsideTheirLevels) {
  std::mt19937 pick(20240611);
  for (int i = 0; i < 200; ++i) ExpectRunEndsInsideItsLevel(RandomRunOptions(pick));
}

}  // namespace
