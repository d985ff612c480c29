#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "foundation/screens/UIScene.h"
#include "menus/daily/DailyCycle.h"

// The seven-day login reward of the menu. When it starts (once the player has finished a
// level) it checks whether a new local day has come since the last claim; then it opens the
// panel on the next day of the cycle and runs the once-a-day resets (a free spin, a new sale
// deal with its bought flags cleared, the rewarded level plays). The day's reward is claimed
// once: plainly, or the larger one after a rewarded ad on the days that have one.
class Recycled_DailyRewardUI : public engine::Component {
 public:
  // Set on the scene.
  engine::Ref<engine::GameObject> claimAdsBtn;  // the ad claim, hidden on days without one
  engine::Ref<engine::GameObject> claimBtn;     // the plain claim
  engine::Ref<UIScene> loginRewardPanel;
  // The day strip in cycle order: child 0 a coming day, 1 today, 2 a claimed day.
  std::vector<engine::Ref<engine::GameObject>> dayReward;
  // The second strip: child 1 of a day marks today, its last child a claimed day.
  engine::Ref<engine::Transform> listLoginItem;
  daily_cycle::RewardTable rewards = daily_cycle::BuiltInRewards();

  // The order found by the day check, and the order shown and claimed.
  int checkOrder = 0;
  int today = 0;

  void Start() override;

  // The day check and, on a new day, the panel and the resets; then InitUI.
  void CheckDaily();
  // Opens the panel on checkOrder.
  void ShowDailyLoginReward();
  // The day strip from `today`.
  void InitUI();
  // The gift button: the panel on the day found (the day last claimed when none waits);
  // claims only while a day waits.
  void OpenGift();
  // The plain claim; the panel closes a second later.
  void CollectReward();
  // The larger claim after a rewarded ad.
  void CollectX2Reward();
  void HideDailyPanel();

  // A day's reward waits to be claimed in this scene.
  bool claimable() const { return armed_; }

 private:
  void NewDayResets();
  // Grants the reward of `today`, ticks it and stores the claim; false when none waits.
  bool Claim(bool doubled);
  void ShowClaimButtons();

  bool armed_ = false;
  bool lastClaimed_ = false;  // the day shown has been claimed
};
