#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class LoginItem;

// The first-generation daily login reward: a six-day cycle of coins. A new local day since
// the last claim opens the panel on the next day of the cycle, gives the day its free spin
// and clears the rewarded level plays; the day's coins are claimed once.
class DailyRewardUI : public engine::Component {
 public:
  static constexpr int kDays = 6;

  // Set on the scene.
  engine::Ref<engine::GameObject> loginRewardPanel;
  std::vector<engine::Ref<LoginItem>> listLoginItem;  // one cell per day
  std::vector<int> listReward;                        // coins per day
  int checkCoin = 0;                                  // today's coins
  int checkOrder = 0;                                 // today's order, 0 to 5

  void Start() override;
  // On a new day: today's order, the panel, and the day's resets.
  void CheckDaily();
  // Shows the panel on today's order (the gift button too).
  void ShowDailyLoginReward();
  void OpenGift() { ShowDailyLoginReward(); }
  // Pays today's coins (twice them, without an ad) and stores the claim; nothing once
  // claimed or before a new day was found.
  void CollectReward();
  void CollectX2Reward();
  void HideDailyPanel();
  // A new day's coins wait to be claimed.
  bool claimable() const { return armed_; }

 private:
  void Collect(int coins);
  int RewardOf(int order) const;

  bool armed_ = false;
};
