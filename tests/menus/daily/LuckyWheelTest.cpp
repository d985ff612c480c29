#include <gtest/gtest.h>

#include "engine/core/Find.h"
#include "engine/prefs/PlayerPrefs.h"
#include "foundation/screens/UIScene.h"
#include "foundation/widgets/AnimatedButton.h"
#include "menus/daily/Recycled_LuckySpinUI.h"
#include "menus/daily/WheelSpin.h"
#include "tests/menus/daily/DailyTest.h"

namespace {

class LuckyWheelTest : public DailyTest {
 protected:
  Recycled_LuckySpinUI& wheel() const {
    auto* found = engine::FindObjectOfType<Recycled_LuckySpinUI>();
    EXPECT_NE(found, nullptr);
    return *found;
  }
  // Runs until the spin has stopped (at most 15 s).
  void SpinToTheEnd() {
    for (int i = 0; i < 750 && wheel().spinning; ++i) Frames(1, 0.02f);
    ASSERT_FALSE(wheel().spinning);
  }
  bool PrizeOpen() const { return wheel().panelPrize->gameObject().activeSelf(); }
  int PrizeCode(int segment) const {
    return wheel().prizeAmount[static_cast<std::size_t>(segment)];
  }
};

TEST_F(LuckyWheelTest, TheFirstStartIsReadyAndAFreeSpinWaitsADay) {
  OpenMenu();
  EXPECT_EQ(store().Spin(), 1);  // the default moment lies years back
  EXPECT_EQ(wheel().lbTime->text, "Ready");
  EXPECT_TRUE(wheel().noticeObj->activeSelf());
  wheel().ShowPanel();
  EXPECT_TRUE(wheel().PanelSpin->activeSelf());
  EXPECT_EQ(wheel().lbSpinleft->text, "Spins left: 1");

  wheel().SpinNormal();
  EXPECT_TRUE(wheel().spinning);
  EXPECT_EQ(store().Spin(), 0);
  EXPECT_EQ(Stored("DailySpin"), "2024:3:7:9:5:0");
  EXPECT_FALSE(wheel().backButton->activeSelf());
  EXPECT_FALSE(wheel().noticeObj->activeSelf());
  wheel().SpinNormal();  // no spin left: nothing
  Run(0.2f);
  EXPECT_EQ(wheel().lbTime->text, "Free in 23:59:59");
  SpinToTheEnd();
  EXPECT_TRUE(wheel().backButton->activeSelf());
  EXPECT_TRUE(PrizeOpen());
  EXPECT_TRUE(wheel().anhSang[static_cast<std::size_t>(wheel().drawnSegment())]->activeSelf());
  EXPECT_EQ(Reminders("Lucky Spin"), 0);  // none while ready at the start

  // Across a restart of the menu: the wait runs on from the stored moment.
  Advance(23 * 3600);
  ReloadMenu();
  EXPECT_EQ(store().Spin(), 0);
  EXPECT_EQ(wheel().secondsLeft(), 3600);
  EXPECT_EQ(wheel().lbTime->text, "Free in 1:00:00");
  EXPECT_EQ(Reminders("Lucky Spin"), 1);
  Advance(3600);
  ReloadMenu();
  EXPECT_EQ(store().Spin(), 1);
  EXPECT_EQ(wheel().lbTime->text, "Ready");
}

TEST_F(LuckyWheelTest, TheClockSetBackNeverShowsMoreThanTheWait) {
  engine::PlayerPrefs::SetString("DailySpin", "2024:3:9:9:5:0");  // two days ahead
  OpenMenu();
  EXPECT_EQ(wheel().secondsLeft(), 86400);
  EXPECT_EQ(store().Spin(), 0);
  Run(1.0f);
  EXPECT_EQ(wheel().secondsLeft(), 86400);
}

TEST_F(LuckyWheelTest, PrizesByCode) {
  OpenMenu();
  struct Case {
    int code;
    int coins;
    std::array<int, 3> kits;
  };
  const Case cases[] = {
      {0, 0, {3, 0, 0}}, {-1, 0, {0, 3, 0}}, {-2, 0, {0, 0, 3}}, {750, 750, {0, 0, 0}}};
  for (const Case& c : cases) {
    wheel().prizeAmount[0] = c.code;
    const int coins = store().Coin();
    const std::array<int, 3> kits{Kit(0), Kit(1), Kit(2)};
    wheel().TakePrize(0);
    Run(0.6f);
    ASSERT_TRUE(PrizeOpen()) << c.code;
    // A kit prize is added before the popup opens; coins wait for the claim or the close.
    EXPECT_EQ(Kit(0) - kits[0], c.kits[0]) << c.code;
    EXPECT_EQ(Kit(1) - kits[1], c.kits[1]) << c.code;
    EXPECT_EQ(Kit(2) - kits[2], c.kits[2]) << c.code;
    EXPECT_EQ(store().Coin(), coins) << c.code;
    wheel().claimData->claimedButton->Press();
    wheel().claimData->claimedButton->Press();
    Run(0.6f);
    EXPECT_FALSE(PrizeOpen()) << c.code;
    EXPECT_EQ(store().Coin(), coins + c.coins) << c.code;
  }
}

TEST_F(LuckyWheelTest, ACoinPrizeClosedWithoutItsClaimIsPaidOnce) {
  OpenMenu();
  wheel().prizeAmount[0] = 400;
  const int coins = store().Coin();
  wheel().TakePrize(0);
  Run(0.6f);
  wheel().HidePanelPrize();
  Run(0.6f);
  EXPECT_EQ(store().Coin(), coins + 400);
  // The next popup of the scene pays only its own prize.
  wheel().prizeAmount[0] = 0;
  wheel().TakePrize(0);
  Run(0.6f);
  wheel().HidePanelPrize();
  Run(0.6f);
  EXPECT_EQ(store().Coin(), coins + 400);
}

TEST_F(LuckyWheelTest, AnAdSpinLeavesTheFreeSpinAndItsTimeAlone) {
  OpenMenu();
  const std::string stamp = Stored("DailySpin");
  WaitForRewardedAd();
  wheel().SpinWatchAds();
  CloseAd();
  ASSERT_TRUE(wheel().spinning);
  EXPECT_EQ(analytics().Count("watch_get_bonus_lucky_spin"), 1);
  wheel().SpinNormal();  // a spin runs: changes nothing, not even the stored time
  EXPECT_EQ(Stored("DailySpin"), stamp);
  EXPECT_EQ(store().Spin(), 1);
  SpinToTheEnd();
  EXPECT_EQ(store().Spin(), 1);
}

TEST_F(LuckyWheelTest, OnlyTheSpinButtonsThatTakeASpinOrAnAdReachTheWheel) {
  OpenMenu();
  wheel().ShowPanel();
  // The free spin's disabled twin shows while no spin is left and takes no touches.
  store().SetSpin(0);
  Run(0.02f);
  EXPECT_TRUE(wheel().NonespinButton->activeSelf());
  EXPECT_FALSE(wheel().spinButton->activeSelf());
  EXPECT_FALSE(wheel().imgNoneSpinButton->raycastTarget);
  EXPECT_EQ(wheel().NonespinButton->GetComponent<AnimatedButton>(), nullptr);
  store().SetSpin(1);
  Run(0.02f);
  wheel().spinButton->GetComponent<AnimatedButton>()->Press();
  EXPECT_TRUE(wheel().spinning);
  EXPECT_EQ(store().Spin(), 0);
}

}  // namespace
