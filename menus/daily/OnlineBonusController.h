#pragma once

#include <vector>

#include "foundation/wiring/Singleton.h"
#include "menus/daily/OnlineLadder.h"

// The online bonus: counts the seconds of real time since the last claim and holds the
// current reward of the ladder. Nothing is stored; the count starts again at each launch.
class OnlineBonusController : public Singleton<OnlineBonusController> {
 public:
  // Set on the scene.
  std::vector<RewardInfo> rewardInfors;

  int totalRewardCount = 0;
  int currentReward = -1;
  int currentTimeOnlineToGetReward = 0;
  int currentRewardCoins = 0;
  int secondsPassed = 0;

  // Takes the first reward, so the button reads a wait from its first frame.
  void Awake() override;
  // Starts counting: one second at once, then one a second of real time.
  void Start() override;
  // Moves to the next reward of the ladder.
  void CreateNewOnlineReward();
  // Seconds left of the current wait, within 0..wait.
  int GetTimeLeftToGetReward() const;
  // Pays `multiplier` times the current reward and moves on; nothing while the wait runs.
  // True when it paid.
  bool Claim(int multiplier);

 private:
  engine::Routine Count();
};
