/*
 * Walks through the menu's panels in one loaded scene, hiding the level and achievement panels
 * again before the next one is shown, and expects a picture of each.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Texture.h"
#include "first_generation_ui/menu/MenuUIController.h"
#include "first_generation_ui/rewards/DailyRewardUI.h"
#include "first_generation_ui/rewards/LuckySpinUI.h"
#include "tests/first_generation_ui/FirstGenerationTest.h"

namespace {

// The first-generation menu's panels drawn by the software renderer at the default window
// size. TUMBRA_SHOTS_DIR keeps the pictures for a look by eye.
class PicturesTest : public FirstGenerationTest {
 protected:
  // EXPECT is used because ASSERT returns from the function, which a constructor does not allow.
  PicturesTest() { EXPECT_TRUE(DrawOnSoftwareScreen()); }

  void ExpectDrawn(const std::string& name) {
    const auto shot = Shot(name);
    // A failed ASSERT leaves this helper only, so the test goes on to the remaining pictures.
    ASSERT_TRUE(shot) << name;
    EXPECT_GT(DistinctColours(*shot), 60u) << name;
  }
};

TEST_F(PicturesTest, TheMenuAndItsPanelsAreDrawn) {
  OpenScene();
  Run(1.0f);
  ExpectDrawn("first_generation_daily");
  Find<DailyRewardUI>().CollectReward();
  Run(1.0f);
  ExpectDrawn("first_generation_menu");

  MenuUIController& menu = Find<MenuUIController>();
  menu.ShowLevels();
  Run(1.0f);
  ExpectDrawn("first_generation_levels");
  menu.HideLevels();
  menu.ShowAchie();
  Run(1.0f);
  ExpectDrawn("first_generation_achievements");
  menu.HideAchie();

  LuckySpinUI& wheel = Find<LuckySpinUI>();
  wheel.ShowPanel();
  Run(1.0f);
  ExpectDrawn("first_generation_wheel");
  wheel.WatchVideoFreeSpin();
  // Long enough for the wheel to stop and its prize to be shown.
  Run(20.0f);
  ExpectDrawn("first_generation_wheel_prize");
}

}  // namespace
