/*
 * Renders levels off screen and reads the pixels back to check what a player would see. One test
 * builds each level in a fresh engine, lets the camera settle, then takes two zooms through
 * WorldView, judging the sky with Colours and the ground with Near. The other asks LevelArt for
 * card pictures and counts ground-coloured pixels before and after the player's ground colour
 * changes. Both also save their pictures when TUMBRA_SHOTS_DIR is set.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "content/levels/Levels.h"
#include "content/scenes/BuildList.h"
#include "content/scenes/HeadlessRun.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/save/PlayerPersistentData.h"
#include "menus/LevelArt.h"
#include "tests/support/EngineTest.h"

namespace {

constexpr int kWidth = 135;  // a quarter of the window
constexpr int kHeight = 240;

// Compares red, green and blue separately and ignores alpha. With the default tolerance of 6, a
// channel of 100 matches 106 but not 107.
bool Near(engine::Color32 a, engine::Color c, int tolerance = 6) {
  const engine::Color32 b = c.ToColor32();
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

// What the run's camera shows now, without the canvas.
std::shared_ptr<engine::Texture> WorldView(engine::Camera& camera) {
  const auto target = engine::RenderTexture::Create(kWidth, kHeight);
  camera.SetTargetTexture(target);
  camera.Render();
  // Detaches the target so that later frames don't draw into it; the local pointer keeps it alive
  // for the read.
  camera.SetTargetTexture(nullptr);
  return target->ReadPixels();
}

// Colours in rows [from, to) counted from the top.
std::set<std::uint32_t> Colours(const engine::Texture& picture, int from, int to) {
  std::set<std::uint32_t> seen;
  for (int row = from; row < to; ++row)
    for (int x = 0; x < picture.width(); x += 3) {
      // Pixel rows count from the bottom, so the top row, 0, reads y = 239 in a picture 240 high.
      const engine::Color32 c = picture.GetPixel32(x, picture.height() - 1 - row);
      // Packs the channels into one number, so (255, 128, 0) becomes 0xFF8000 and the set counts
      // distinct colours.
      seen.insert(static_cast<std::uint32_t>(c.r) << 16 | c.g << 8 | c.b);
    }
  return seen;
}

class LevelSceneryTest : public testing_support::EngineTest {};

// Every level as the player sees it before the launch and zoomed out as in flight: a sky
// with depth (not one flat colour) and ground down to the bottom of the view.
TEST_F(LevelSceneryTest, EveryLevelHasABackdropAndGroundDownToTheBottomOfTheView) {
  for (int id = 0; id < LevelLayoutCount(); ++id) {
    SCOPED_TRACE(testing::Message() << "level " << id);
    // Declared before the engine, so the folder is destroyed after it and outlives whatever the
    // engine does while shutting down.
    testing_support::TempDir folder;
    engine::Application::SetPersistentDataPath(folder.path());
    engine::Engine engine;
    RegisterScenes();  // the run's screens and its following camera with the scene
    HeadlessRunOptions options;
    options.level = id;
    std::string error;
    ASSERT_TRUE(SetUpHeadlessRun(options, error)) << error;
    // 90 frames of 1/60 s give 1.5 seconds of game time.
    for (int frame = 0; frame < 90; ++frame) engine.Frame(1.0f / 60.0f);  // the camera settles
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    const engine::Color sky = camera->backgroundColor;
    // The list copies the settled size before the body overwrites it, so the first pass uses the
    // camera's own view and the second uses 70.
    for (const float size : {camera->orthographicSize, 70.0f}) {
      SCOPED_TRACE(testing::Message() << "view half-height " << size);
      camera->orthographicSize = size;
      const auto view = WorldView(*camera);
      ASSERT_TRUE(view);
      // The size is cut to a whole number in the file name: level 3 at 70 is saved as
      // level3_70.png.
      if (const char* keep = std::getenv("TUMBRA_SHOTS_DIR"))
        view->SavePNG((std::filesystem::path(keep) /
                       ("level" + std::to_string(id) + "_" + std::to_string(int(size)) + ".png"))
                          .string());
      // Samples rows 0 to 79, the top third, and needs at least seven different colours; a flat
      // sky would give one.
      EXPECT_GT(Colours(*view, 0, kHeight / 3).size(), 6u) << "the sky has layers";
      int skyAtBottom = 0;
      // Row 0 is the lowest one, and a single pixel within 6 of the background colour fails the
      // level.
      for (int x = 0; x < kWidth; ++x)
        if (Near(view->GetPixel32(x, 0), sky)) ++skyAtBottom;
      EXPECT_EQ(skyAtBottom, 0) << "the ground reaches the bottom of the view";
    }
  }
}

// The card's picture is a shot of the level itself, in the player's colours.
TEST_F(LevelSceneryTest, ALevelCardsPictureIsDrawnFromTheLevel) {
  testing_support::TempDir folder;
  engine::Application::SetPersistentDataPath(folder.path());
  engine::Engine engine;
  std::string error;
  ASSERT_TRUE(SetUpHeadlessRun(HeadlessRunOptions{}, error)) << error;
  GameData& data = *GameData::instance();
  PlayerPersistentData& player = *PlayerPersistentData::instance();
  ASSERT_GE(data.levelList.size(), 2u);
  ASSERT_GE(data.PlatformColors.size(), 2u);
  const auto first = LevelArt::Icon(data.levelList[0]);
  const auto second = LevelArt::Icon(data.levelList[1]);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->texture()->width(), LevelArt::kIconWidth);
  EXPECT_NE(first->texture()->rawPixels(), second->texture()->rawPixels()) << "one per level";
  // Compares the pointers, so a second request must return the same object and not an equal copy.
  EXPECT_EQ(LevelArt::Icon(data.levelList[0]), first) << "kept";
  if (const char* keep = std::getenv("TUMBRA_SHOTS_DIR"))
    for (const LevelTemplate& level : data.levelList)
      LevelArt::Icon(level)->texture()->SavePNG(
          (std::filesystem::path(keep) / ("card" + std::to_string(level.levelID) + ".png"))
              .string());
  // The tolerance of 3 is tighter than the default, to keep similar shades out of the count.
  const auto countGround = [&](const engine::Texture& picture, const glm::vec4& colour) {
    int n = 0;
    for (const engine::Color32 c : picture.rawPixels())
      if (Near(c, {colour.r, colour.g, colour.b, 1.0f}, 3)) ++n;
    return n;
  };
  EXPECT_GT(countGround(*first->texture(), data.PlatformColors[0]), 500) << "its ground";
  // Selects PlatformColors[1], which is why two colours are required above. An icon kept from the
  // first request would still show colour 0 and fail below.
  player.SetLastPlatformId(1);
  const auto recoloured = LevelArt::Icon(data.levelList[0]);
  ASSERT_TRUE(recoloured);
  EXPECT_GT(countGround(*recoloured->texture(), data.PlatformColors[1]), 500)
      << "in the player's ground colour";
}

}  // namespace
