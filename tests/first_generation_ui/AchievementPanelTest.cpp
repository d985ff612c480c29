/*
 * Checks the achievement figures as plain functions first, then the menu panel and its cells in an
 * opened scene. Each scene test fills the catalogue's pool before OpenScene and shows the panel
 * before reading its cells. From there progress flows from a catalogue record to its cell, and a
 * claimed prize flows from the cell to the store's coins.
 */
#include <gtest/gtest.h>

#include "first_generation_ui/AchievementProgress.h"
#include "first_generation_ui/menu/AchievementItem.h"
#include "first_generation_ui/menu/MenuUIController.h"
#include "tests/first_generation_ui/FirstGenerationTest.h"

namespace {

namespace progress = achievement_progress;

TEST(AchievementProgressTest, PanelFigures) {
  struct Case {
    int done, total;
    int percent, bar;
  };
  // The bar is computed from the rounded percentage, not from the counts, and its own fraction is
  // cut off: 3 of 8 is 37.5, rounded to 38, and 38 % of 820 is 311.6, shown as 311.
  const Case cases[] = {
      {3, 21, 14, 114},                                      // 14.29 %, 114.8 wide
      {0, 0, 0, 0},                                          // an empty pool
      {0, 21, 0, 0},    {21, 21, 100, 820}, {1, 8, 12, 98},  // 12.5 rounds to even
      {3, 8, 38, 311},                                       // 37.5 rounds to even
  };
  for (const Case& c : cases) {
    EXPECT_EQ(progress::Percent(c.done, c.total), c.percent) << c.done << "/" << c.total;
    EXPECT_EQ(progress::PanelBarWidth(progress::Percent(c.done, c.total)), c.bar)
        << c.done << "/" << c.total;
  }
  EXPECT_EQ(progress::PanelText(3, 21, " earned"), "3/21 (14%) earned");
  EXPECT_EQ(progress::PanelText(0, 0, ""), "0/0 (0%)");
}

TEST(AchievementProgressTest, CellBar) {
  struct Case {
    std::int64_t current;
    int target;
    int width;
  };
  // Unlike the panel's bar, this one is rounded: 7 of 10 is 268.8 of 384 units, shown as 269.
  // Progress is held between nothing and the target, so 25 of 10 is a full bar and -4 an empty
  // one.
  const Case cases[] = {{7, 10, 269},  // 268.8
                        {0, 10, 0},   {10, 10, 384}, {25, 10, 384},
                        {-4, 10, 0},  {1, 0, 384},  // a target of 0 counts as reached
                        {1, 256, 2},                // 1.5 rounds to even
                        {3, 256, 4}};               // 4.5 rounds to even
  for (const Case& c : cases)
    EXPECT_EQ(progress::CellBarWidth(c.current, c.target), c.width) << c.current << "/" << c.target;
}

// Gives each test a pool whose ids, elements and prizes run in separate number ranges, so that
// mixing them up shows in the result.
class AchievementPanelTest : public FirstGenerationTest {
 protected:
  // A pool of `count` untiered achievements (element 40 + i, id 100 + i), target 10 and
  // prize 50 + i; the first `claimed` claimed already.
  void Pool(int count, int claimed) {
    catalogue().achievementPool.clear();
    for (int i = 0; i < count; ++i) {
      catalogue().achievementPool.emplace_back(100 + i, 40 + i, "", 10, 50 + i,
                                               "FirstGenAchie" + std::to_string(i));
      if (i < claimed) {
        catalogue().achievementPool.back().UpdateAchievement(10);
        catalogue().achievementPool.back().TakeReward();
      }
    }
    // Comes after the claims, so the balance starts at 0 whatever they paid.
    store().SetCoin(0);
  }
};

TEST_F(AchievementPanelTest, ThePanelCountsTheClaimedOnesAndTheBarFollows) {
  Pool(21, 3);
  OpenScene();
  MenuUIController& menu = Find<MenuUIController>();
  menu.ShowAchie();
  EXPECT_TRUE(menu.panelAchie->activeSelf());
  EXPECT_FALSE(menu.menuPanel->activeSelf());
  // rfind from position 0 tests for a prefix only, so the words after the figures are left open.
  EXPECT_EQ(menu.comptetedStats->text.rfind("3/21 (14%)", 0), 0u) << menu.comptetedStats->text;
  EXPECT_EQ(menu.completedAmount->width(), 114.0f);
  ASSERT_EQ(menu.listAchieItems.size(), 21u);
  // State 2 is a claimed achievement; 1, further down, is one that has reached its target but is
  // not yet claimed.
  EXPECT_EQ(menu.listAchieItems[0]->state(), 2);
  EXPECT_EQ(menu.listAchieItems[5]->lbButton->text, "0/10");

  // A record fed by a run refreshes the panel.
  catalogue().AchievementUpdate(40 + 5, 10);
  // Element 45 belongs to the record at index 5. Its cell changes without a call to UpdateAchie
  // because the progress went through the catalogue.
  EXPECT_EQ(menu.listAchieItems[5]->state(), 1);
  EXPECT_EQ(menu.listAchieItems[5]->prog->width(), 384.0f);
  menu.HideAchie();
  EXPECT_TRUE(menu.menuPanel->activeSelf());
  menu.ShowAchie();
  EXPECT_EQ(menu.listAchieItems.size(), 21u) << "the cells are built once";
}

TEST_F(AchievementPanelTest, AnEmptyPoolShowsNoneDone) {
  Pool(0, 0);
  OpenScene();
  MenuUIController& menu = Find<MenuUIController>();
  menu.ShowAchie();
  // With no achievements the total is 0, and the percentage must still come out as 0 instead of a
  // division by zero.
  EXPECT_EQ(menu.comptetedStats->text.rfind("0/0 (0%)", 0), 0u) << menu.comptetedStats->text;
  EXPECT_EQ(menu.completedAmount->width(), 0.0f);
  EXPECT_TRUE(menu.listAchieItems.empty());
}

TEST_F(AchievementPanelTest, ACellClaimsItsPrizeByItsElementOnce) {
  Pool(2, 0);
  catalogue().achievementPool[1].UpdateAchievement(7);
  OpenScene();
  MenuUIController& menu = Find<MenuUIController>();
  menu.ShowAchie();
  AchievementItem& running = *menu.listAchieItems[1];
  EXPECT_EQ(running.prog->width(), 269.0f) << "7 of 10";
  EXPECT_EQ(running.lbButton->text, "7/10");
  EXPECT_EQ(running.achiButton->spriteName(), "btn_xam");
  EXPECT_FALSE(running.buttonCol->raycastTarget);

  // Progress adds up: 7 + 3 reaches the target of 10. The record is changed directly here, so the
  // panel is refreshed by hand.
  catalogue().achievementPool[1].UpdateAchievement(3);
  menu.UpdateAchie();
  EXPECT_EQ(running.state(), 1);
  EXPECT_EQ(running.achiButton->spriteName(), "btn_xanh_duong");
  EXPECT_TRUE(running.buttonCol->raycastTarget);
  EXPECT_EQ(running.id, 101);
  EXPECT_EQ(running.elementId, 41);
  running.TakePrize();
  EXPECT_EQ(store().Coin(), 51) << "the prize of element 41, not of an element numbered 101";
  EXPECT_EQ(running.state(), 2);
  EXPECT_FALSE(running.buttonCol->raycastTarget);
  // Called directly, past the disabled raycast target, so the claim itself has to refuse a second
  // payment.
  running.TakePrize();
  EXPECT_EQ(store().Coin(), 51) << "paid once";
}

}  // namespace
