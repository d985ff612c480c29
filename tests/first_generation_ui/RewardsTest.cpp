/*
 * Checks the daily login reward, the prize wheel and the online bonus panel against the stored
 * values and a fixed clock. The daily tests write a stamp and then load the scene, because the day
 * is judged on loading; loading it again plays another start of the game. The wheel tests clear
 * all segments and then set the codes they need, so that a payout can be traced to its segment. A
 * positive code is an amount of coins, while -1 to -4 each ask for an item of one kind.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "first_generation_ui/rewards/DailyRewardUI.h"
#include "first_generation_ui/rewards/LoginItem.h"
#include "first_generation_ui/rewards/LuckySpinUI.h"
#include "first_generation_ui/rewards/OnlineBonusUI.h"
#include "first_generation_ui/rewards/WheelPrize.h"
#include "tests/first_generation_ui/FirstGenerationTest.h"

namespace {

class DailyRewardTest : public FirstGenerationTest {};

TEST_F(DailyRewardTest, TheSixDayCycleTurnsOverAcrossADayAndIsClaimedOnce) {
  // Moves the clock back a day from the fixture's 7 March, which is then used as the following
  // day.
  SetNow({2024, 3, 6, 10, 0, 0});
  // Yesterday's claim had order 5, the last of 0 to 5, so today's order wraps to 0.
  store().SetDailyReward({{2024, 3, 5, 0, 0, 0}, 5});
  // Leftovers from the day before: the new day has to replace 4 spins by 1, not make them 5, and
  // set the 9 plays to 0.
  store().SetSpin(4);
  store().SetRewardedLevelPlayToday(9);
  store().SetCoin(0);
  OpenScene();
  DailyRewardUI& daily = Find<DailyRewardUI>();
  EXPECT_EQ(daily.checkOrder, 0) << "after the last day of six the cycle starts again";
  EXPECT_TRUE(daily.loginRewardPanel->activeSelf());
  EXPECT_EQ(store().Spin(), 1) << "a new day's spin, not one more";
  EXPECT_EQ(store().RewardedLevelPlayToday(), 0);
  ASSERT_EQ(daily.listLoginItem.size(), 6u);
  EXPECT_EQ(daily.listLoginItem[0]->sprName->spriteName(), "btn_honfg");
  EXPECT_EQ(daily.listLoginItem[1]->sprName->spriteName(), "btn_xam");
  EXPECT_EQ(daily.listLoginItem[1]->lbCoin->text, "+" + std::to_string(daily.listReward[1]));
  EXPECT_EQ(daily.listLoginItem[1]->lbDay->text, "Day 2");

  daily.listLoginItem[0]->ClickItem();
  EXPECT_EQ(store().Coin(), daily.listReward[0]);
  EXPECT_FALSE(daily.loginRewardPanel->activeSelf());
  const DailyRewardStamp stamp = store().DailyReward();
  EXPECT_EQ(stamp.order, 0);
  EXPECT_EQ(stamp.day.day, 6);
  // Both ways of claiming are tried after the first claim, and neither may add coins.
  daily.CollectReward();
  daily.CollectX2Reward();
  EXPECT_EQ(store().Coin(), daily.listReward[0]) << "claimed once a day";

  // Set to 0 so that a second grant on the same day would show up as 1.
  store().SetSpin(0);
  // Loading again builds the scene anew, so the panel is looked up afresh from here on and `daily`
  // is no longer used.
  OpenScene();
  EXPECT_FALSE(Find<DailyRewardUI>().loginRewardPanel->activeSelf())
      << "another start on the same day shows no panel";
  EXPECT_EQ(store().Spin(), 0) << "nor gives another spin";

  // Only 22 hours after the first claim, but on the next date: the calendar day decides, not a
  // span of 24 hours.
  SetNow({2024, 3, 7, 8, 0, 0});
  OpenScene();
  DailyRewardUI& next = Find<DailyRewardUI>();
  EXPECT_EQ(next.checkOrder, 1);
  next.CollectX2Reward();
  EXPECT_EQ(store().Coin(), next.listReward[0] + 2 * next.listReward[1]);
}

TEST_F(DailyRewardTest, ABadStoredOrderStartsTheCycleAfresh) {
  // Valid orders are 0 to 5, so these lie below the range, just past its end and far beyond it.
  for (const int stored : {-7, 6, 42}) {
    store().SetDailyReward({{2024, 3, 1, 0, 0, 0}, stored});
    OpenScene();
    EXPECT_EQ(Find<DailyRewardUI>().checkOrder, 0) << stored;
  }
}

class LuckySpinTest : public FirstGenerationTest {
 protected:
  LuckySpinUI& Wheel() {
    OpenScene();
    LuckySpinUI& spin = Find<LuckySpinUI>();
    // Keeps the number of segments and gives each the code 0, which pays nothing, until a test
    // sets its own.
    spin.prizeAmount.assign(spin.prizeAmount.size(), 0);
    return spin;
  }
};

TEST_F(LuckySpinTest, AnItemPrizeWhenEveryOneIsOwnedPaysFiveThousandCoins) {
  LuckySpinUI& spin = Wheel();
  // With all vehicles owned, code -2 has none left to give and falls back to coins: 10 + 5,000 =
  // 5,010.
  for (const ItemTemplate& vehicle : catalogue().vehiclePoolPrefab)
    store().unlockItem(vehicle.key());
  store().SetCoin(10);
  spin.prizeAmount[2] = -2;
  spin.TakePrize(2);
  EXPECT_EQ(store().Coin(), 10 + wheel_prize::kAllOwnedCoins);
  EXPECT_EQ(spin.lbNumCoin->text, "+5000");
  EXPECT_TRUE(spin.groupCoin->activeSelf());
  EXPECT_FALSE(spin.groupItem->activeSelf());
  EXPECT_TRUE(spin.panelPrize->activeSelf());
  // The light has to match the segment that was taken, so a neighbour is checked as well.
  EXPECT_TRUE(spin.anhSang[2]->activeSelf());
  EXPECT_FALSE(spin.anhSang[1]->activeSelf());
}

TEST_F(LuckySpinTest, AnItemPrizeGivesOneNotOwnedYet) {
  LuckySpinUI& spin = Wheel();
  const std::vector<ItemTemplate>& dolls = catalogue().dollPoolPrefab;
  ASSERT_GE(dolls.size(), 2u);
  // Leaves just the last doll not owned, which makes the random choice certain. Writing i + 1 <
  // size() avoids the unsigned wrap that size() - 1 would have on an empty list.
  for (std::size_t i = 0; i + 1 < dolls.size(); ++i) store().unlockItem(dolls[i].key());
  store().SetCoin(0);
  spin.prizeAmount[0] = -1;
  spin.TakePrize(0);
  EXPECT_TRUE(store().hasShopItem(dolls.back().key(), dolls.back().id));
  EXPECT_EQ(spin.lbName->text, dolls.back().itemName);
  EXPECT_EQ(spin.sprIcon->spriteName(), "doll" + std::to_string(dolls.back().id));
  EXPECT_EQ(store().Coin(), 0);
  EXPECT_TRUE(spin.groupItem->activeSelf());
  EXPECT_FALSE(spin.groupCoin->activeSelf());
}

TEST_F(LuckySpinTest, PrizeCodes) {
  struct Case {
    int code;
    int coins;
    SHOP_TYPE kind;
  };
  // With every kit owned, -4 has to pay the 5,000 coins, while -3 can still give a prop.
  for (const ItemTemplate& kit : catalogue().kitPoolPrefab) store().unlockItem(kit.key());
  const Case cases[] = {{0, 0, SHOP_TYPE::NONE},
                        {750, 750, SHOP_TYPE::NONE},
                        {-3, 0, SHOP_TYPE::PROP},
                        {-4, 5000, SHOP_TYPE::NONE},
                        {-5, 0, SHOP_TYPE::NONE}};
  for (const Case& c : cases) {
    const wheel_prize::Prize prize = wheel_prize::Draw(c.code, catalogue(), store());
    EXPECT_EQ(prize.coins, c.coins) << c.code;
    EXPECT_EQ(prize.kind, c.kind) << c.code;
  }
}

TEST_F(LuckySpinTest, TheFreeSpinWaitsItsTimeAndASpinPaysItsSegment) {
  LuckySpinUI& spin = Wheel();
  spin.rewardDuration = 2.0f;
  // The wait of 2 s starts now. After 10 frames of 0.02 s, 1.8 s are left, which the label cuts to
  // 00:01.
  spin.lastTimeFreeSpin = engine::Time::unscaledTime();
  Frames(10, 0.02f);
  EXPECT_EQ(spin.lbReady->text, "Free Spin in:");
  EXPECT_EQ(spin.lbTime->text, "00:01");
  EXPECT_EQ(spin.sprButton->spriteName(), "btn_xam");
  EXPECT_FALSE(spin.FreeSpinButtonBox->raycastTarget);
  Run(2.0f);
  EXPECT_EQ(spin.lbReady->text, "Free Spin is READY!");
  EXPECT_EQ(spin.lbTime->text, "Now");
  EXPECT_EQ(spin.sprButton->spriteName(), "btn_xanh");
  EXPECT_TRUE(spin.FreeSpinButtonBox->raycastTarget);

  // All segments pay the same, so the payout is known wherever the wheel stops.
  spin.prizeAmount.assign(spin.prizeAmount.size(), 250);
  store().SetCoin(0);
  spin.FreeSpinNow();
  EXPECT_TRUE(spin.spinning);
  // A second press during the spin must do nothing; a second prize would make 500 coins.
  spin.FreeSpinNow();
  Frames(10, 0.02f);
  EXPECT_EQ(spin.lbReady->text, "Free Spin in:") << "the wait starts again";
  Run(30.0f);
  EXPECT_FALSE(spin.spinning);
  EXPECT_EQ(store().Coin(), 250) << "one spin, one prize";
  EXPECT_GE(spin.drawnSegment(), 0);
}

TEST_F(LuckySpinTest, ASpinOfTheDayUsesItUp) {
  LuckySpinUI& spin = Wheel();
  // Set after the scene has loaded, because loading on a new day sets the number of spins itself.
  store().SetSpin(1);
  spin.ShowPanel();
  EXPECT_EQ(spin.lbSpinleft->text, "Spins left: 1");
  spin.SpinNormal();
  EXPECT_EQ(store().Spin(), 0);
  EXPECT_EQ(spin.lbSpinleft->text, "Spins left: 0");
  // The first spin has to finish, or `spinning` would still be true from it in the last check.
  Run(30.0f);
  spin.SpinNormal();
  EXPECT_FALSE(spin.spinning) << "no spin left";
}

TEST_F(FirstGenerationTest, TheOnlineBonusOnlyClosesItsPanel) {
  OpenScene();
  OnlineBonusUI& bonus = Find<OnlineBonusUI>();
  store().SetCoin(0);
  // Both panels start in the opposite state from the one expected, so the call has to change each
  // of them.
  bonus.panelMenu->SetActive(false);
  bonus.panelOnlineBonus->SetActive(true);
  bonus.TakeRewardx2();
  EXPECT_FALSE(bonus.panelOnlineBonus->activeSelf());
  EXPECT_TRUE(bonus.panelMenu->activeSelf());
  EXPECT_EQ(store().Coin(), 0);
}

}  // namespace
