#include <gtest/gtest.h>

#include "engine/core/Find.h"
#include "menus/daily/OnlineBonusController.h"
#include "menus/daily/OnlineRewardUI.h"
#include "tests/menus/daily/DailyTest.h"

namespace {

class OnlineBonusTest : public DailyTest {
 protected:
  OnlineBonusTest() {
    OpenMenu();
    // A short ladder of the same rule: 6 s for 100 coins, then 30 s for 500.
    controller().rewardInfors = {{6, 100}, {30, 500}};
    controller().currentReward = -1;
    controller().CreateNewOnlineReward();
    controller().secondsPassed = 0;
  }
  OnlineBonusController& controller() const { return OnlineBonusController::Instance(); }
  OnlineRewardUI& button() const {
    auto* found = engine::FindObjectOfType<OnlineRewardUI>();
    EXPECT_NE(found, nullptr);
    return *found;
  }
  // Runs until the current reward is ready; the real seconds that took.
  float UntilReady() {
    float waited = 0.0f;
    for (; waited < 1000.0f && controller().GetTimeLeftToGetReward() > 0; waited += 0.1f) Run(0.1f);
    return waited;
  }
  // Claims plainly; the coins it paid.
  int Claim() {
    const int before = store().Coin();
    button().Claim(1);
    return store().Coin() - before;
  }
};

TEST_F(OnlineBonusTest, TheLadderPaysEachRewardWhenItsWaitIsOver) {
  // The counter rises once a second of real time (within a frame of the second).
  const struct { int wait, coins; } ladder[] = {{6, 100}, {30, 500}, {30, 500}};
  for (const auto& step : ladder) {
    EXPECT_EQ(controller().currentTimeOnlineToGetReward, step.wait);
    Run(static_cast<float>(step.wait) - 2.0f);
    EXPECT_EQ(Claim(), 0) << step.wait;  // not ready: pays nothing
    const float waited = UntilReady() + static_cast<float>(step.wait) - 2.0f;
    EXPECT_GE(waited, static_cast<float>(step.wait) - 1.0f);
    EXPECT_LE(waited, static_cast<float>(step.wait) * 1.03f + 1.0f);
    EXPECT_EQ(Claim(), step.coins) << step.wait;
    EXPECT_EQ(Claim(), 0) << step.wait;  // a double press pays once
  }
  EXPECT_EQ(controller().currentTimeOnlineToGetReward, 330);
  EXPECT_EQ(controller().currentRewardCoins, 800);
}

TEST_F(OnlineBonusTest, TheButtonShowsTheWaitAndTheReadyReward) {
  Run(1.0f);
  EXPECT_FALSE(button().canTake->activeSelf());
  EXPECT_FALSE(button().animBtnOnlineBonus->enabled());
  UntilReady();
  Run(1.1f);
  EXPECT_EQ(button().txtTimeCount->text, "Take Reward");
  EXPECT_TRUE(button().canTake->activeSelf());
  EXPECT_TRUE(button().animBtnOnlineBonus->enabled());
  button().OpenPanelOnlineBonus();
  Run(0.5f);
  EXPECT_TRUE(button().panelOnlineBonus->gameObject().activeSelf());
  EXPECT_EQ(button().CoinText->text, "+ 100");
  button().Claim(1);
  Run(0.5f);
  EXPECT_FALSE(button().panelOnlineBonus->gameObject().activeSelf());
  EXPECT_FALSE(button().canTake->activeSelf());
  EXPECT_NE(button().txtTimeCount->text, "Take Reward");
}

TEST_F(OnlineBonusTest, TheDoubledClaimPaysTwiceOnceAndChecksTheWaitAtTheAd) {
  UntilReady();
  WaitForRewardedAd();
  const int coins = store().Coin();
  button().ClaimX2();
  button().Claim(1);  // claimed plainly while the ad shows: the ad then pays nothing
  CloseAd();
  EXPECT_EQ(store().Coin(), coins + 100);

  UntilReady();
  WaitForRewardedAd();
  button().ClaimX2();
  CloseAd();
  EXPECT_EQ(store().Coin(), coins + 100 + 1000);  // twice the 500 of the second
  button().ClaimX2();                             // the next wait runs: no ad is asked for
  Run(0.1f);
  EXPECT_FALSE(ads().showing().has_value());
}

}  // namespace
