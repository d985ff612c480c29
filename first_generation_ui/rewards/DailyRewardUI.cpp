/*
 * Decides at the start whether a new day of the cycle has begun, then pays that day's coins at
 * most once. armed_ links the two halves: CheckDaily sets it, Collect clears it, and opening the
 * panel with the gift button leaves it alone.
 */
#include "first_generation_ui/rewards/DailyRewardUI.h"

#include "first_generation_ui/rewards/LoginItem.h"
#include "foundation/save/PlayerPersistentData.h"
#include "foundation/save/codec/LocalClock.h"
#include "menus/daily/DailyCycle.h"

void DailyRewardUI::Start() {
  CheckDaily();
}

void DailyRewardUI::CheckDaily() {
  PlayerPersistentData* store = PlayerPersistentData::instance();
  if (!store) return;
  const auto order = daily_cycle::NewDayOrder(store->DailyReward(), LocalClock::LocalNow(), kDays);
  if (!order) return;
  // An empty result means no new day, so the panel, the spin and the level plays stay untouched.
  checkOrder = *order;
  armed_ = true;
  ShowDailyLoginReward();
  store->SetRewardedLevelPlayToday(0);
  store->SetSpin(1);
}

// An order outside listReward pays 0, so there may be more cells than rewards.
int DailyRewardUI::RewardOf(int order) const {
  return order >= 0 && order < static_cast<int>(listReward.size())
             ? listReward[static_cast<std::size_t>(order)]
             : 0;
}

void DailyRewardUI::ShowDailyLoginReward() {
  checkCoin = RewardOf(checkOrder);
  for (std::size_t i = 0; i < listLoginItem.size(); ++i)
    if (listLoginItem[i])
      listLoginItem[i]->setItem(RewardOf(static_cast<int>(i)), static_cast<int>(i), checkOrder);
  if (loginRewardPanel) loginRewardPanel->SetActive(true);
}

void DailyRewardUI::Collect(int coins) {
  PlayerPersistentData* store = PlayerPersistentData::instance();
  if (!armed_ || !store) return;
  // Disarmed before paying, so a second click pays nothing. The stamp below records the claimed
  // order for the next NewDayOrder.
  armed_ = false;
  store->SetCoin(store->Coin() + coins);
  store->SetDailyReward(daily_cycle::ClaimStamp(LocalClock::LocalNow(), checkOrder));
  HideDailyPanel();
}

void DailyRewardUI::CollectReward() {
  Collect(checkCoin);
}

void DailyRewardUI::CollectX2Reward() {
  Collect(checkCoin * 2);
}

void DailyRewardUI::HideDailyPanel() {
  if (loginRewardPanel) loginRewardPanel->SetActive(false);
}
