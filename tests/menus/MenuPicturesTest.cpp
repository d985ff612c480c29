#include <gtest/gtest.h>

#include <string>

#include "engine/core/Find.h"
#include "engine/render/Texture.h"
#include "foundation/screens/PopUpEvent.h"
#include "foundation/screens/UIScene.h"
#include "foundation/screens/UISceneManager.h"
#include "menus/face/ImageCropper.h"
#include "menus/settings/SettingController.h"
#include "tests/support/game/MenuTest.h"

namespace {

// The menu and the level list drawn by the software renderer at the default window size.
// TUMBRA_SHOTS_DIR keeps the pictures for a look by eye.
class MenuPicturesTest : public MenuTest {
 protected:
  MenuPicturesTest() { EXPECT_TRUE(DrawOnSoftwareScreen()); }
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

TEST_F(MenuPicturesTest, TheFaceScreenTheCropAndTheSettingsAreDrawn) {
  OpenMenu();
  hub().PressedFaceCustomBtn();
  Run(1.5f);
  const auto faces = Shot("custom_face");
  ASSERT_TRUE(faces);
  EXPECT_GT(DistinctColours(*faces), 60u);

  auto picture = engine::Texture::Create(300, 200);
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 300; ++x)
      picture->SetPixel32(x, y,
                          {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 200, 255});
  ImageCropper& cropper = *ImageCropper::Find();
  cropper.Show(picture, [](std::shared_ptr<engine::Texture>) {});
  Run(0.5f);
  const auto crop = Shot("face_crop");
  ASSERT_TRUE(crop);
  // The picture's blue shows through the oval in the middle.
  const engine::Color middle = crop->GetPixel(270, 960 - 450);
  EXPECT_GT(middle.b, 0.6f);
  cropper.Cancel();

  auto* settings = engine::FindObjectOfType<SettingController>(true);
  ASSERT_TRUE(settings);
  PopUpEvent::Instance().OnOpenClick(*settings->gameObject().GetComponent<UIScene>());
  Run(1.0f);
  const auto panel = Shot("settings");
  ASSERT_TRUE(panel);
  EXPECT_GT(DistinctColours(*panel), 60u);
}

}  // namespace
