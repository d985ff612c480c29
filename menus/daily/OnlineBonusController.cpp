/*
 * Keeps the online bonus running: a coroutine counts seconds, the ladder supplies wait and prize,
 * and a claim pays, takes the next reward and starts the count from 0.
 */
#include "menus/daily/OnlineBonusController.h"

#include <algorithm>

#include "foundation/save/PlayerPersistentData.h"

void OnlineBonusController::Awake() {
  Singleton<OnlineBonusController>::Awake();
  // A duplicate stops here and, by the same test in Start, does not count either.
  if (!isInstance()) return;
  totalRewardCount = static_cast<int>(rewardInfors.size());
  CreateNewOnlineReward();
}

void OnlineBonusController::Start() {
  if (isInstance()) StartCoroutine(Count());
}

engine::Routine OnlineBonusController::Count() {
  while (true) {
    ++secondsPassed;
    co_await engine::WaitForSecondsRealtime{1.0f};
  }
}

void OnlineBonusController::CreateNewOnlineReward() {
  // From the initial -1 the first call reaches ladder position 0.
  ++currentReward;
  const RewardInfo reward = online_ladder::At(rewardInfors, currentReward);
  currentTimeOnlineToGetReward = reward.time;
  currentRewardCoins = reward.prize;
}

int OnlineBonusController::GetTimeLeftToGetReward() const {
  return online_ladder::SecondsLeft(currentTimeOnlineToGetReward, secondsPassed);
}

bool OnlineBonusController::Claim(int multiplier) {
  PlayerPersistentData* store = PlayerPersistentData::instance();
  if (!store || currentReward < 0 || GetTimeLeftToGetReward() > 0) return false;
  // A multiplier below 1 still pays once. The coins are added before the next reward overwrites
  // currentRewardCoins.
  store->SetCoin(store->Coin() + std::max(multiplier, 1) * currentRewardCoins);
  CreateNewOnlineReward();
  secondsPassed = 0;
  return true;
}
