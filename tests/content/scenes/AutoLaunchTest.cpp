#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "foundation/save/PlayerKeys.h"
#include "foundation/save/TutorialState.h"
#include "gameplay/tutorial/TutorialSequences.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/EngineTest.h"
#include "tests/support/game/TutorialDone.h"

namespace {

using testing_support::ReadText;
using testing_support::Shell;

const std::string kGame = std::string(TUMBRA_BINARY_DIR) + "/app/tumbra";

int Occurrences(const std::string& text, const std::string& what) {
  int n = 0;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// `runs` autolaunched runs of level 2 on the data folder `data`; the game's output.
std::string PlayRuns(const std::string& data, const std::string& out, int runs = 3) {
  const int code =
      Shell("ASAN_OPTIONS=detect_leaks=0 " + kGame +
            " --headless --level 2 --autolaunch 0.8 --runs " + std::to_string(runs) +
            " --seed 7 --frames 20000 --data-dir " + data + " >" + out + " 2>/dev/null");
  EXPECT_EQ(code, 0);
  return ReadText(out);
}

// A profile past the tutorial owns none of the later levels; a level chosen on the command
// line is played as owned all the same, so its end screen offers the replay and every asked
// run is played.
TEST(AutoLaunchTest, PlaysEveryAskedRunOfAChosenLevelThenQuits) {
  if (!std::filesystem::exists(kGame)) GTEST_SKIP() << "game not built: " << kGame;
  testing_support::TempDir dir;
  StoreTutorialDone(dir.path() + "/data");
  const std::string text = PlayRuns(dir.path() + "/data", dir.path() + "/out.txt");
  EXPECT_EQ(Occurrences(text, "auto launch: released at power"), 3) << text;
  EXPECT_NE(text.find("auto launch: run 1 of 3 has ended; replaying"), std::string::npos) << text;
  EXPECT_NE(text.find("auto launch: run 2 of 3 has ended; replaying"), std::string::npos) << text;
  EXPECT_NE(text.find("auto launch: the run has ended; quitting"), std::string::npos) << text;
  EXPECT_EQ(text.find("no replay button"), std::string::npos) << text;
  // It quit well before the frames ran out.
  EXPECT_EQ(text.find("ran 20000 frames"), std::string::npos) << text;
}

// The third finished play offers the rate popup over the end screen: it is declined and the
// fourth run is played.
TEST(AutoLaunchTest, DeclinesTheRatePopupAndPlaysOn) {
  if (!std::filesystem::exists(kGame)) GTEST_SKIP() << "game not built: " << kGame;
  testing_support::TempDir dir;
  StoreTutorialDone(dir.path() + "/data");
  const std::string text = PlayRuns(dir.path() + "/data", dir.path() + "/out.txt", 4);
  EXPECT_EQ(Occurrences(text, "auto launch: declining the rate popup"), 1) << text;
  EXPECT_NE(text.find("auto launch: run 3 of 4 has ended; replaying"), std::string::npos) << text;
  EXPECT_EQ(Occurrences(text, "auto launch: released at power"), 4) << text;
  EXPECT_NE(text.find("auto launch: the run has ended; quitting"), std::string::npos) << text;
}

// A fresh profile's runs are the tutorial's: the first taps the play card and claims the kit
// prize, then goes home as the tutorial asks and plays the level again; the second takes the
// second kit and the ticket prize; the third taps the vehicle button and closes its picker.
TEST(AutoLaunchTest, AFreshProfilePlaysTheTutorialsFirstRuns) {
  if (!std::filesystem::exists(kGame)) GTEST_SKIP() << "game not built: " << kGame;
  testing_support::TempDir dir;
  const std::string text = PlayRuns(dir.path() + "/data", dir.path() + "/out.txt");
  for (const char* line :
       {"tapping TutorialPlay", "tapping Claim", "run 1 of 3 has ended; the tutorial goes home",
        "back in the menu; playing the level again", "tapping Kit2",
        "run 2 of 3 has ended; replaying", "tapping VehicleButton", "tapping Close",
        "the run has ended; quitting"})
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
  EXPECT_EQ(Occurrences(text, "auto launch: released at power"), 3) << text;
  EXPECT_EQ(Occurrences(text, "tapping Claim"), 2) << "each prize claimed once\n" << text;

  engine::Engine engine;
  engine::PlayerPrefs::Open(dir.path() + "/data");
  EXPECT_EQ(engine::PlayerPrefs::GetInt(player_keys::CountFinishLevel.name), 3);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(player_keys::TutorialState.name),
            static_cast<int>(TutorialState::HaventSeenCustomFace));
  EXPECT_EQ(engine::PlayerPrefs::GetInt(tutorial_keys::kIsTut1Play), 1);
}

}  // namespace
