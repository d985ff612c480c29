/*
 * Runs the daily login reward: it compares the stored stamp with the local clock, offers the day's
 * reward and pays it once. A new day arms the claim, opens the panel and resets the day's other
 * counters; otherwise the gift shows the last claimed day. checkOrder is the day found by the
 * check, and today is the copy the display and the payout use. A claim disarms itself and stores a
 * new stamp, from which the next check works.
 */
#include "menus/daily/Recycled_DailyRewardUI.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/save/PlayerPersistentData.h"
#include "foundation/save/codec/LocalClock.h"
#include "foundation/screens/UISceneEvent.h"
#include "services/VelmoBridge.h"

namespace {

constexpr int kDealCount = 8;  // the sale's deal numbers 0 to 7

void SetChild(engine::GameObject& day, int index, bool on) {
  if (engine::Transform* child = day.transform().GetChild(index)) child->gameObject().SetActive(on);
}

}  // namespace

void Recycled_DailyRewardUI::Start() {
  const PlayerPersistentData* store = PlayerPersistentData::instance();
  // Before the first finished level there is no check, so neither the panel nor the daily resets
  // come.
  if (store && store->CountFinishLevel() > 0) CheckDaily();
}

void Recycled_DailyRewardUI::CheckDaily() {
  PlayerPersistentData* store = PlayerPersistentData::instance();
  if (!store) return;
  const DailyRewardStamp stored = store->DailyReward();
  const auto order = daily_cycle::NewDayOrder(stored, LocalClock::LocalNow());
  // A value means a day not yet claimed, and only this branch arms the claim.
  if (order) {
    checkOrder = *order;
    armed_ = true;
    ShowDailyLoginReward();
    NewDayResets();
  } else {
    // The gift then shows the day last claimed.
    checkOrder = std::max(daily_cycle::StoredOrder(stored), 0);
    lastClaimed_ = daily_cycle::StoredOrder(stored) >= 0;
  }
  InitUI();
}

void Recycled_DailyRewardUI::NewDayResets() {
  // Dereferenced without a test, since CheckDaily has already made sure the save exists.
  PlayerPersistentData& store = *PlayerPersistentData::instance();
  store.SetRewardedLevelPlayToday(0);
  store.SetSpin(1);
  store.SetDailyDeal(engine::Random::Range(0, kDealCount));
  store.ResetDailyDeal();
}

void Recycled_DailyRewardUI::ShowDailyLoginReward() {
  if (VelmoBridge* facade = VelmoBridge::instance())
    facade->SetUserProperty("retend_day", std::to_string(today + 1));
  today = checkOrder;
  // Opened once, however often the gift asks.
  if (loginRewardPanel && !loginRewardPanel->gameObject().activeSelf())
    UISceneEvent::Instance().OnOpenClick(*loginRewardPanel);
  ShowClaimButtons();
  // Puts the claimed mark back on when the gift is opened after the claim.
  if (lastClaimed_ && static_cast<std::size_t>(today) < dayReward.size() && dayReward[today])
    SetChild(*dayReward[today], 2, true);
  if (!listLoginItem) return;
  for (int i = 0; i < listLoginItem->childCount() && i <= today; ++i) {
    engine::Transform& day = *listLoginItem->GetChild(i);
    // Days before today turn on their last child, today its child 1: with today 2 and items of 4
    // children, items 0 and 1 turn on child 3 and item 2 child 1.
    const int mark = i < today ? day.childCount() - 1 : 1;
    SetChild(day.gameObject(), mark, true);
  }
}

void Recycled_DailyRewardUI::ShowClaimButtons() {
  // The doubled claim is offered only on days that define an ad reward. today must be a valid
  // index into rewards.
  const bool hasAd = rewards[static_cast<std::size_t>(today)].ad.has_value();
  if (claimBtn) claimBtn->SetActive(armed_);
  if (claimAdsBtn) claimAdsBtn->SetActive(armed_ && hasAd);
}

// Gives each day one of three looks by child index: 0 still to come, 1 today, 2 past. With today
// 2, days 0 and 1 show child 2, day 2 child 1 and later ones child 0.
void Recycled_DailyRewardUI::InitUI() {
  for (std::size_t i = 0; i < dayReward.size(); ++i) {
    if (!dayReward[i]) continue;
    const int at = static_cast<int>(i);
    SetChild(*dayReward[i], 0, at > today);
    SetChild(*dayReward[i], 1, at == today);
    SetChild(*dayReward[i], 2, at < today);
  }
}

void Recycled_DailyRewardUI::OpenGift() {
  ShowDailyLoginReward();
}

void Recycled_DailyRewardUI::CollectReward() {
  if (!Claim(false)) return;
  // The panel stays open for a second, with the claimed mark showing, before it closes.
  Invoke(
      "HideDailyPanel", [this] { HideDailyPanel(); }, 1.0f);
}

void Recycled_DailyRewardUI::CollectX2Reward() {
  VelmoBridge* facade = VelmoBridge::instance();
  if (!armed_ || !rewards[static_cast<std::size_t>(today)].ad || !facade) return;
  const engine::Ref<Recycled_DailyRewardUI> self = this;
  facade->ShowRewarded([self] {
    // Claim may refuse here, as the plain reward can have been taken since the ad was asked for;
    // then nothing is hidden or logged.
    if (!self || !self->Claim(true)) return;
    self->Invoke(
        "HideDailyPanel", [ui = self.get()] { ui->HideDailyPanel(); }, 0.5f);
    if (VelmoBridge* bridge = VelmoBridge::instance())
      bridge->LogEvent("watch_get_claim_x2_daily_reward_day_" + std::to_string(self->today));
  });
}

bool Recycled_DailyRewardUI::Claim(bool doubled) {
  PlayerPersistentData* store = PlayerPersistentData::instance();
  if (!armed_ || !store) return false;
  // Disarmed before the payout, so a further press or a late ad callback gets false and pays
  // nothing until a new day arms it.
  armed_ = false;
  lastClaimed_ = true;
  const daily_cycle::DayReward& reward = rewards[static_cast<std::size_t>(today)];
  (doubled && reward.ad ? *reward.ad : reward.plain).GrantTo(*store);
  if (static_cast<std::size_t>(today) < dayReward.size() && dayReward[today])
    SetChild(*dayReward[today], 2, true);
  // Stores the claim moment with the day's number, so a later check can tell whether another day
  // has begun.
  store->SetDailyReward(daily_cycle::ClaimStamp(LocalClock::LocalNow(), checkOrder));
  ShowClaimButtons();
  return true;
}

void Recycled_DailyRewardUI::HideDailyPanel() {
  // The panel may have been closed during the delay, so it is only closed when still active.
  if (loginRewardPanel && loginRewardPanel->gameObject().activeSelf())
    UISceneEvent::Instance().OnExitClick(*loginRewardPanel);
}
