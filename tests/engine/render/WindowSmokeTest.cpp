#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/Texture.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/EngineTest.h"

namespace {

const std::string kGame = std::string(TUMBRA_BINARY_DIR) + "/app/tumbra";

using testing_support::ReadText;
using testing_support::Shell;

// What runs the game as if there were no display.
const std::string kNoDisplay = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ";

class WindowSmokeTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(kGame)) GTEST_SKIP() << "game not built: " << kGame;
  }
  // Runs `prefix` (environment, wrapper), the game and its `options`, and reads the last
  // frame it saved; a full-size picture is expected (none when the run failed).
  std::shared_ptr<engine::Texture> Screenshot(const std::string& prefix,
                                              const std::string& options) {
    const std::string shot = dataDir_.path() + "/shot.png";
    const std::string log = dataDir_.path() + "/game.log";
    const int code = Shell(prefix + kGame + " " + options + " --data-dir " + dataDir_.path() +
                           "/data --screenshot " + shot + " >" + log + " 2>&1");
    EXPECT_EQ(code, 0) << ReadText(log);
    auto picture = engine::Texture::LoadImageFile(shot);
    EXPECT_TRUE(picture) << ReadText(log);
    if (picture) {
      EXPECT_EQ(picture->width(), 540);
      EXPECT_EQ(picture->height(), 960);
    }
    return picture;
  }
};

TEST_F(WindowSmokeTest, TheGameOpensAWindowDrawsFramesAndQuitsCleanly) {
  if (Shell("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is missing";
  // Leak checks are off for this child only: Mesa's JIT and D-Bus, which the window's GL
  // renderer brings in, keep allocations to the end; the in-process tests check our code.
  Screenshot("ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 1280x1024x24' ",
             "--frames 120");
}

TEST_F(WindowSmokeTest, AHeadlessRunDrawsItsScreenshotWithoutADisplay) {
  const auto picture = Screenshot(kNoDisplay, "--headless --frames 60");
  ASSERT_TRUE(picture);
  // The boot screen is drawn, not a blank picture.
  const engine::Color32 first = picture->GetPixel32(0, 0);
  int differing = 0;
  for (int y = 0; y < 960; y += 16)
    for (int x = 0; x < 540; x += 16) differing += picture->GetPixel32(x, y) == first ? 0 : 1;
  EXPECT_GT(differing, 0);
}

TEST_F(WindowSmokeTest, WithoutADisplayTheGameSaysSoInOneLineAndFails) {
  const std::string err = dataDir_.path() + "/stderr.txt";
  const int code = Shell(kNoDisplay + kGame + " --frames 1 --data-dir " + dataDir_.path() +
                         "/data 2>" + err + " >/dev/null");
  EXPECT_NE(code, 0);
  const std::string text = ReadText(err);
  std::string last = text.substr(0, text.find_last_not_of('\n') + 1);
  last = last.substr(last.find_last_of('\n') + 1);
  EXPECT_NE(last.find("no display"), std::string::npos) << text;
  EXPECT_EQ(last.rfind("tumbra: ", 0), 0u) << text;
}

}  // namespace
