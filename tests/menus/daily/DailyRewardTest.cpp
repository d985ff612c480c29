#include <gtest/gtest.h>

#include "engine/core/Find.h"
#include "engine/prefs/PlayerPrefs.h"
#include "menus/daily/Recycled_DailyRewardUI.h"
#include "tests/menus/daily/DailyTest.h"

namespace {

class DailyRewardTest : public DailyTest {
 protected:
  Recycled_DailyRewardUI& daily() const {
    auto* found = engine::FindObjectOfType<Recycled_DailyRewardUI>();
    EXPECT_NE(found, nullptr);
    return *found;
  }
  bool PanelOpen() const { return daily().loginRewardPanel->gameObject().activeSelf(); }
  // Which of a day's looks shows: 0 coming, 1 today, 2 claimed.
  bool Look(int day, int look) const {
    return daily()
        .dayReward[static_cast<std::size_t>(day)]
        ->transform()
        .GetChild(look)
        ->gameObject()
        .activeSelf();
  }
  // A new day's menu, with the bought flags and counters the reset clears.
  void OpenOn(const LocalDateTime& day) {
    SetNow(day);
    store().dailyDealBought = {1, 1, 1, 1};
    store().SaveDailyDeal();
    store().SetRewardedLevelPlayToday(3);
    OpenMenu();
  }
};

TEST_F(DailyRewardTest, NoPanelAndNoResetsBeforeTheFirstFinishedLevel) {
  OpenOn({2024, 3, 7, 9, 5, 0});
  EXPECT_FALSE(PanelOpen());
  EXPECT_EQ(store().RewardedLevelPlayToday(), 3);
  EXPECT_EQ(store().dailyDealBought, (std::array<int, 4>{1, 1, 1, 1}));
  EXPECT_EQ(Stored("DailyReward"), "");

  Finished(1);
  OpenOn({2024, 3, 7, 9, 6, 0});
  ASSERT_TRUE(PanelOpen());
  EXPECT_EQ(daily().today, 0);  // the default text's order is -1
  EXPECT_TRUE(Look(0, 1));
  EXPECT_TRUE(Look(1, 0));
  EXPECT_EQ(store().RewardedLevelPlayToday(), 0);
  EXPECT_EQ(store().dailyDealBought, (std::array<int, 4>{0, 0, 0, 0}));
  EXPECT_EQ(store().Spin(), 1);
  EXPECT_GE(store().DailyDeal(), 0);
  EXPECT_LE(store().DailyDeal(), 7);
}

TEST_F(DailyRewardTest, ADayIsClaimedOnceAndTheNextComesTomorrow) {
  Finished(1);
  OpenOn({2024, 3, 7, 9, 5, 0});
  const int coins = store().Coin();
  EXPECT_TRUE(daily().claimAdsBtn->activeSelf());
  daily().CollectReward();
  daily().CollectReward();    // a repeat pays nothing
  daily().CollectX2Reward();  // nor does the ad claim afterwards
  Run(0.5f);
  EXPECT_EQ(ads().showing().has_value(), false);
  EXPECT_EQ(store().Coin(), coins + 350);
  EXPECT_EQ(Stored("DailyReward"), "2024:3:7:0");
  EXPECT_TRUE(Look(0, 2));
  EXPECT_FALSE(daily().claimBtn->activeSelf());
  Run(1.0f);
  EXPECT_FALSE(PanelOpen());  // closes a second after the claim

  // The gift shows the cycle read-only.
  daily().OpenGift();
  Run(0.5f);
  EXPECT_TRUE(PanelOpen());
  EXPECT_FALSE(daily().claimBtn->activeSelf());
  daily().CollectReward();
  EXPECT_EQ(store().Coin(), coins + 350);
  daily().HideDailyPanel();
  Run(0.5f);

  // Later the same day: nothing; the next day: order 1, an item and no ad claim.
  OpenOn({2024, 3, 7, 23, 59, 59});
  EXPECT_FALSE(PanelOpen());
  EXPECT_EQ(store().RewardedLevelPlayToday(), 3);
  daily().OpenGift();  // the day last claimed, ticked
  EXPECT_EQ(daily().today, 0);
  EXPECT_TRUE(Look(0, 2));
  EXPECT_FALSE(daily().claimBtn->activeSelf());
  OpenOn({2024, 3, 8, 0, 0, 1});
  ASSERT_TRUE(PanelOpen());
  EXPECT_EQ(daily().today, 1);
  EXPECT_FALSE(daily().claimAdsBtn->activeSelf());
  EXPECT_FALSE(store().hasShopItem("DOLL5", 5));
  daily().CollectReward();
  EXPECT_TRUE(store().hasShopItem("DOLL5", 5));
  EXPECT_EQ(Stored("DailyReward"), "2024:3:8:1");
}

TEST_F(DailyRewardTest, AnUnclaimedDayRepeatsItsResetsAndTheAdClaimPaysTheLargerReward) {
  Finished(3);
  engine::PlayerPrefs::SetString("DailyReward", "2024:3:31:1");
  OpenOn({2024, 4, 1, 8, 0, 0});  // the month changes
  ASSERT_TRUE(PanelOpen());
  EXPECT_EQ(daily().today, 2);
  OpenOn({2024, 4, 2, 8, 0, 0});  // not claimed: the same day again, resets again
  ASSERT_TRUE(PanelOpen());
  EXPECT_EQ(daily().today, 2);
  EXPECT_EQ(store().dailyDealBought, (std::array<int, 4>{0, 0, 0, 0}));

  const int kit2 = Kit(1), kit3 = Kit(2), coins = store().Coin();
  WaitForRewardedAd();
  daily().CollectX2Reward();
  CloseAd();
  EXPECT_EQ(Kit(1), kit2 + 6);
  EXPECT_EQ(Kit(2), kit3 + 6);
  EXPECT_EQ(store().Coin(), coins);
  EXPECT_EQ(analytics().Count("watch_get_claim_x2_daily_reward_day_2"), 1);
  daily().CollectReward();  // the day is taken
  EXPECT_EQ(Kit(1), kit2 + 6);
  EXPECT_EQ(Stored("DailyReward"), "2024:4:2:2");
}

TEST_F(DailyRewardTest, BadOrFutureStampsAndTheEndOfTheCycle) {
  Finished(1);
  struct Case {
    const char* stored;
    int order;  // -1: no panel
  };
  const Case cases[] = {
      {"2024:3:6:6", 0},   // after the seventh day, the first
      {"2024:3:6:12", 0},  // an order out of range reads as -1
      {"2024:3:9:2", -1},  // a date ahead (the clock was set back)
      {"garbage", 0},      // an unreadable text reads as the default
  };
  for (const Case& c : cases) {
    engine::PlayerPrefs::SetString("DailyReward", c.stored);
    OpenOn({2024, 3, 7, 12, 0, 0});
    EXPECT_EQ(PanelOpen(), c.order >= 0) << c.stored;
    if (c.order >= 0) {
      EXPECT_EQ(daily().today, c.order) << c.stored;
    }
  }
}

}  // namespace
