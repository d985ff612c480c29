#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/ChildProcess.h"
#include "tests/support/EngineTest.h"

namespace {

const std::string kGame = std::string(TUMBRA_BINARY_DIR) + "/app/tumbra";

// The earlier run screens' scene opened straight from the command line, headless, on a chosen
// level: the auto launch presses its launch button, and the run plays to its end screen.
TEST(FirstGenerationRunCliTest, TheSceneOpensHeadlessOnTheChosenLevelAndPlaysToTheEndScreen) {
  if (!std::filesystem::exists(kGame)) GTEST_SKIP() << "game not built: " << kGame;
  testing_support::TempDir dir;
  const std::string out = dir.path() + "/out.txt";
  const std::string shot = dir.path() + "/end.png";
  const int code = testing_support::Shell(
      "ASAN_OPTIONS=detect_leaks=0 " + kGame +
      " --headless --scene first-generation-run --level 2 --autolaunch 0.8 --seed 7"
      " --frames 20000 --screenshot " +
      shot + " --data-dir " + dir.path() + "/data >" + out + " 2>&1");
  const std::string text = testing_support::ReadText(out);
  ASSERT_EQ(code, 0) << text;
  EXPECT_NE(text.find("play_level_2"), std::string::npos) << text;
  EXPECT_NE(text.find("auto launch: released at power"), std::string::npos) << text;
  EXPECT_NE(text.find("auto launch: the run has ended; quitting"), std::string::npos) << text;
  EXPECT_NE(text.find("scene 'first-generation-run'"), std::string::npos) << text;
  EXPECT_EQ(text.find("ran 20000 frames"), std::string::npos) << "it quit at the end screen";
  EXPECT_TRUE(std::filesystem::exists(shot));
}

}  // namespace
