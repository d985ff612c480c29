#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/render/Color.h"
#include "engine/render/Texture.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/EngineTest.h"
#include "tests/support/game/TutorialDone.h"

namespace {

using testing_support::ReadText;
using testing_support::Shell;

const std::string kGame = std::string(TUMBRA_BINARY_DIR) + "/app/tumbra";
constexpr float kEndScreenDim = 0.45f;  // the end screen's mask over the world
constexpr float kMaskRgb[3] = {0.03f, 0.02f, 0.1f};

nlohmann::json ContentJson(const std::string& path) {
  std::ifstream in(std::string(TUMBRA_CONTENT_DIR) + "/" + path);
  return nlohmann::json::parse(in, nullptr, false);
}

// "#RRGGBB" as seen through the end screen's mask.
engine::Color32 Dimmed(const std::string& hex) {
  const unsigned long rgb = std::stoul(hex.substr(1), nullptr, 16);
  const auto channel = [&](int shift, int i) {
    const float c = static_cast<float>((rgb >> shift) & 0xFF) / 255.0f;
    return static_cast<std::uint8_t>(
        std::lround(255.0f * (c * (1.0f - kEndScreenDim) + kMaskRgb[i] * kEndScreenDim)));
  };
  return {channel(16, 0), channel(8, 1), channel(0, 2), 255};
}

bool Near(engine::Color32 a, engine::Color32 b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

// Pixels in rows [top, bottom) from the top of the picture that match `test`.
template <class Test>
int Count(const engine::Texture& shot, int top, int bottom, Test test) {
  int n = 0;
  for (int row = top; row < bottom; ++row)
    for (int x = 0; x < shot.width(); ++x)
      if (test(shot.GetPixel32(x, shot.height() - 1 - row))) ++n;
  return n;
}

// The game command plays level 1 from the boot, launched at a fixed power by the pointer, to
// its end screen, and saves what the window shows then (a profile past the tutorial, whose
// dimmed layer would cover the end screen).
TEST(WindowRunTest, APointerLaunchPlaysALevelToItsEndScreen) {
  if (!std::filesystem::exists(kGame)) GTEST_SKIP() << "game not built: " << kGame;
  if (Shell("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is missing";
  testing_support::TempDir dir;
  const std::string shot = dir.path() + "/run_end.png";
  const std::string log = dir.path() + "/game.log";
  StoreTutorialDone(dir.path() + "/data");
  // Leak checks are off for the child only: the window's GL stack keeps allocations to the end.
  const int code = Shell("ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 1280x1024x24' " +
                         kGame + " --level 1 --autolaunch 0.8 --seed 7 --frames 9000 --data-dir " +
                         dir.path() + "/data --screenshot " + shot + " >" + log + " 2>&1");
  ASSERT_EQ(code, 0) << ReadText(log);
  const auto picture = engine::Texture::LoadImageFile(shot);
  ASSERT_TRUE(picture) << ReadText(log);
  ASSERT_EQ(picture->width(), 540);
  ASSERT_EQ(picture->height(), 960);
  if (const char* keep = std::getenv("TUMBRA_SHOTS_DIR"))
    std::filesystem::copy_file(shot, std::filesystem::path(keep) / "window_run_end.png",
                               std::filesystem::copy_options::overwrite_existing);

  // The end screen fills the lower part: its orange head and its purple body, undimmed.
  const engine::Texture& p = *picture;
  const int head = Count(p, 540, 960, [](engine::Color32 c) {
    return c.r > 215 && c.g > 70 && c.g < 180 && c.b < 90;
  });
  const int body = Count(p, 540, 960, [](engine::Color32 c) {
    return Near(c, {75, 63, 176, 255}, 40) || Near(c, {44, 36, 114, 255}, 30);
  });
  EXPECT_GT(head, 8000);
  EXPECT_GT(body, 40000);

  // Above it, dimmed, the level's ground and the followed part of doll 0 (its shirt).
  const nlohmann::json colours = ContentJson("data/catalogue/colors.json");
  const nlohmann::json skins = ContentJson("data/run/doll_skins.json");
  ASSERT_TRUE(colours.is_object() && skins.is_array());
  const engine::Color32 ground = Dimmed(colours["platform"][0].get<std::string>());
  const engine::Color32 shirt = Dimmed(skins[0]["shirt"].get<std::string>());
  EXPECT_GT(Count(p, 170, 540, [&](engine::Color32 c) { return Near(c, ground, 10); }), 1500)
      << "the level";
  EXPECT_GT(Count(p, 170, 540, [&](engine::Color32 c) { return Near(c, shirt, 14); }), 150)
      << "the doll";
}

}  // namespace
