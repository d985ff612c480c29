#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/ChildProcess.h"
#include "tests/support/EngineTest.h"

namespace {

const std::string kGame = std::string(TUMBRA_BINARY_DIR) + "/app/tumbra";

struct Refusal {
  const char* arguments;
  const char* message;
};

// A start that chooses something the catalogue does not have ends with exit code 1 and says
// what is missing, whether it starts at the menu or straight in the earlier run scene; it
// neither stays on the menu nor plays another level.
TEST(BootChoiceCliTest, AnUnknownChoiceEndsTheStartWithAnError) {
  if (!std::filesystem::exists(kGame)) GTEST_SKIP() << "game not built: " << kGame;
  const Refusal cases[] = {
      {"--level 99", "there is no level 99"},
      {"--scene first-generation-run --level 99", "there is no level 99"},
      {"--doll 999", "there is no doll 999"},
      {"--scene first-generation-run --vehicle 999", "there is no vehicle 999"},
      {"--level 2 --kit 999", "there is no kit 999"},
  };
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.arguments);
    testing_support::TempDir dir;
    const std::string out = dir.path() + "/out.txt";
    const int code = testing_support::Shell(
        "ASAN_OPTIONS=detect_leaks=0 " + kGame + " --headless --frames 600 " + c.arguments +
        " --data-dir " + dir.path() + "/data >" + out + " 2>&1");
    const std::string text = testing_support::ReadText(out);
    EXPECT_EQ(code, 1) << text;
    EXPECT_NE(text.find(c.message), std::string::npos) << text;
    EXPECT_EQ(text.find("ran 600 frames"), std::string::npos) << "it quit at once: " << text;
    EXPECT_EQ(text.find("play_level_"), std::string::npos) << "no level played: " << text;
  }
}

}  // namespace
