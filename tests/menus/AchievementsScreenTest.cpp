#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "foundation/screens/UIScene.h"
#include "foundation/screens/UISceneManager.h"
#include "menus/achievements/Recycled_AchievementItem.h"
#include "tests/support/game/MenuPointerTest.h"

namespace {

using engine::PlayerPrefs;

// The menu's achievements screen played with a pointer on a 540 x 960 screen, with the
// shipped achievement pool (kind 3, broken bones: tiers at 25, 50 and 100 paying 300, 700 and
// 2200 coins).
class AchievementsScreenTest : public MenuPointerTest {
 protected:
  void OpenList() {
    Tap(Find("Achievements"));
    Run(1.0f);
  }
  // The shown cells, in list order.
  std::vector<Recycled_AchievementItem*> Shown() const {
    std::vector<Recycled_AchievementItem*> cells;
    const engine::Transform& grid = *hub().gridAchie;
    for (int i = 0; i < grid.childCount(); ++i)
      if (auto* cell = grid.GetChild(i)->gameObject().GetComponent<Recycled_AchievementItem>();
          cell && cell->gameObject().activeSelf())
        cells.push_back(cell);
    return cells;
  }
  // The shown cell of that element, or null.
  Recycled_AchievementItem* Cell(int element) const {
    for (Recycled_AchievementItem* cell : Shown())
      if (cell->elementid == element) return cell;
    return nullptr;
  }
  bool badge() const { return hub().noticeAchive->activeSelf(); }
};

TEST_F(AchievementsScreenTest, AFreshPlayerSeesTheFirstTierOfSixKindsAndNoBadge) {
  OpenMenu();
  Run(0.5f);
  EXPECT_FALSE(badge());
  OpenList();
  std::vector<int> elements;
  for (const Recycled_AchievementItem* cell : Shown()) {
    elements.push_back(cell->elementid);
    EXPECT_EQ(cell->state(), 0);
    EXPECT_TRUE(cell->GotoButton->activeSelf());
    EXPECT_FALSE(cell->achiButton->activeSelf());
  }
  // Kinds 1 to 6 at their first tier and the untiered ones; broken vehicle parts never.
  EXPECT_EQ(elements, (std::vector<int>{1, 2, 3, 4, 5, 6, 8, 9, 8}));
  EXPECT_EQ(Cell(3)->workProgress->text, "0/25");
  EXPECT_EQ(Cell(3)->lbDesc->text, "Break bones 25 times");
  EXPECT_FALSE(badge());
}

TEST_F(AchievementsScreenTest, RunsMoveAKindThroughItsTiersAndEachClaimPaysOnce) {
  struct Step {
    int bones;             // fed as one run does
    int shownElement;      // the cell of kind 3 on show
    const char* progress;  // its progress text
    bool claimable;        // its claim button shows, first in the list, with the badge
    int coinsAfterClaims;  // after tapping its claim (when claimable) and the popup's claim
  };
  const Step steps[] = {
      {10, 3, "10/25", false, 0},     {20, 3, "25/25", true, 300},
      {10, 13, "40/50", false, 300},  {70, 13, "50/50", true, 1000},    // 110: jumps past tier 3
      {0, 20, "100/100", true, 3200}, {5, 20, "100/100", false, 3200},  // all claimed
  };
  store().SetCoin(0);
  OpenMenu();
  Run(0.5f);
  for (const Step& step : steps) {
    SCOPED_TRACE(step.shownElement);
    for (int element : {3, 13, 20}) catalogue().AchievementUpdate(element, step.bones);
    Frames(1, 0.02f);
    EXPECT_EQ(badge(), step.claimable);
    OpenList();
    Recycled_AchievementItem* cell = Cell(step.shownElement);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->workProgress->text, step.progress);
    EXPECT_EQ(cell->state() == 1, step.claimable);
    if (step.claimable) {
      EXPECT_EQ(Shown().front(), cell);
      Tap(&cell->achiButton->transform());
      Run(1.0f);
      Tap(hub().claimPopUpLoad->transform().FindDeep("Claim"));
      Run(1.0f);
      EXPECT_TRUE(cell->lbClaimed->activeSelf());
      EXPECT_FALSE(cell->achiButton->activeSelf());
      // The claim button is gone and the popup's claim pays nothing more.
      hub().claimPopUpLoad->MissionClaim();
    }
    EXPECT_EQ(store().Coin(), step.coinsAfterClaims);
    Tap(Find("AchievementsScreen")->FindDeep("Close"));
    Run(1.0f);
  }
  EXPECT_EQ(PlayerPrefs::GetString("BreakBonesTiers"), "115:3");
}

TEST_F(AchievementsScreenTest, TheGoToButtonLeadsToTheLevelList) {
  OpenMenu();
  Run(0.5f);
  OpenList();
  Tap(&Cell(1)->GotoButton->transform());
  Run(1.0f);
  UIScene& list = *UISceneManager::Instance()->scenes[Recycled_MenuUIController::kLevelListScreen];
  EXPECT_TRUE(list.gameObject().activeSelf());
  EXPECT_FALSE(Cards().empty());
}

}  // namespace
