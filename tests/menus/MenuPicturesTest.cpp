#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "foundation/screens/UISceneManager.h"
#include "tests/support/game/MenuTest.h"

namespace {

// The menu and the level list drawn by the software renderer at the default window size.
// TUMBRA_SHOTS_DIR keeps the pictures for a look by eye.
class MenuPicturesTest : public MenuTest {
 protected:
  MenuPicturesTest() {
    engine::RenderSystem::Ensure().SetScreenSize({540, 960});
    EXPECT_TRUE(engine::RenderSystem::Ensure().UseSoftwareScreen());
  }

  std::shared_ptr<engine::Texture> Shot(const std::string& name) {
    std::shared_ptr<engine::Texture> shot = engine::RenderSystem::Ensure().CaptureScreen();
    if (const char* dir = std::getenv("TUMBRA_SHOTS_DIR"); dir && shot)
      shot->SavePNG((std::filesystem::path(dir) / (name + ".png")).string());
    return shot;
  }
};

TEST_F(MenuPicturesTest, TheMenuAndTheLevelListAreDrawn) {
  store().SetCoin(1200);
  OpenMenu();
  Run(1.0f);
  const auto menu = Shot("menu");
  ASSERT_TRUE(menu);
  EXPECT_GT(DistinctColours(*menu), 60u);
  // The play button's green in the lower middle of the screen (pixel rows count from the
  // bottom).
  const engine::Color play = menu->GetPixel(390, 960 - 700);
  EXPECT_GT(play.g, play.r);
  EXPECT_GT(play.g, play.b);

  hub().PressPlayBtn2(
      *UISceneManager::Instance()->scenes[Recycled_MenuUIController::kLevelListScreen]);
  Run(1.5f);
  const auto list = Shot("level_list");
  ASSERT_TRUE(list);
  EXPECT_GT(DistinctColours(*list), 60u);
  // The orange header across the top.
  const engine::Color header = list->GetPixel(300, 960 - 100);
  EXPECT_GT(header.r, 0.8f);
  EXPECT_LT(header.b, 0.4f);
}

}  // namespace
