#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/ChildProcess.h"
#include "tests/support/EngineTest.h"

namespace {

using testing_support::ReadText;
using testing_support::Shell;

const std::string kGame = std::string(TUMBRA_BINARY_DIR) + "/app/tumbra";

int Occurrences(const std::string& text, const std::string& what) {
  int n = 0;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// A fresh profile owns none of the later levels; a level chosen on the command line is played
// as owned all the same, so its end screen offers the replay and every asked run is played.
TEST(AutoLaunchTest, PlaysEveryAskedRunOfAChosenLevelThenQuits) {
  if (!std::filesystem::exists(kGame)) GTEST_SKIP() << "game not built: " << kGame;
  testing_support::TempDir dir;
  const std::string out = dir.path() + "/out.txt";
  const int code = Shell("ASAN_OPTIONS=detect_leaks=0 " + kGame +
                         " --headless --level 2 --autolaunch 0.8 --runs 3 --seed 7 --frames 20000"
                         " --data-dir " +
                         dir.path() + "/data >" + out + " 2>/dev/null");
  const std::string text = ReadText(out);
  ASSERT_EQ(code, 0) << text;
  EXPECT_EQ(Occurrences(text, "auto launch: released at power"), 3) << text;
  EXPECT_NE(text.find("auto launch: run 1 of 3 has ended; replaying"), std::string::npos) << text;
  EXPECT_NE(text.find("auto launch: run 2 of 3 has ended; replaying"), std::string::npos) << text;
  EXPECT_NE(text.find("auto launch: the run has ended; quitting"), std::string::npos) << text;
  EXPECT_EQ(text.find("no replay button"), std::string::npos) << text;
  // It quit well before the frames ran out.
  EXPECT_EQ(text.find("ran 20000 frames"), std::string::npos) << text;
}

}  // namespace
