#include <gtest/gtest.h>

#include <string>

#include "engine/core/Find.h"
#include "engine/render/Texture.h"
#include "menus/daily/DailySale.h"
#include "menus/daily/Recycled_DailyRewardUI.h"
#include "menus/daily/Recycled_LuckySpinUI.h"
#include "tests/menus/daily/DailyTest.h"

namespace {

// The daily screens drawn by the software renderer at the default window size.
// TUMBRA_SHOTS_DIR keeps the pictures for a look by eye.
class DailyPicturesTest : public DailyTest {
 protected:
  DailyPicturesTest() { EXPECT_TRUE(DrawOnSoftwareScreen()); }
};

TEST_F(DailyPicturesTest, TheDailyScreensAreDrawn) {
  Finished(1);
  OpenMenu();
  Run(1.5f);
  const auto daily = Shot("daily_reward");
  ASSERT_TRUE(daily);
  EXPECT_GT(DistinctColours(*daily), 60u);
  engine::FindObjectOfType<Recycled_DailyRewardUI>()->CollectReward();
  Run(2.0f);

  engine::FindObjectOfType<Recycled_LuckySpinUI>()->ShowPanel();
  Run(0.5f);
  const auto wheel = Shot("lucky_wheel");
  ASSERT_TRUE(wheel);
  EXPECT_GT(DistinctColours(*wheel), 60u);
  engine::FindObjectOfType<Recycled_LuckySpinUI>()->HidePanel();

  DailySale::Instance().Show();
  Run(1.0f);
  const auto sale = Shot("daily_sale");
  ASSERT_TRUE(sale);
  EXPECT_GT(DistinctColours(*sale), 60u);
}

}  // namespace
