#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/widgets/TextLabel.h"
#include "gameplay/screens/EndgameRow.h"
#include "gameplay/screens/RunResultScreen.h"

class ClaimPopUp_DataLoad;

// The result screen of a single-player run: records the run (the level's play count and best
// score, the finished-run count), turns the score into coins, checks the level's unlock
// mission, counts the rows up from zero, pays the coins when the count arrives, then offers
// double coins for an ad, a retry for an ad (a level not owned), buying the level, a rematch
// and the menu. Custom maps earn no run coins. Times are game seconds.
class Recycled_EndgameUIController : public RunResultScreen {
 public:
  engine::Ref<ClaimPopUp_DataLoad> claimPopUpLoad;  // shows the double-coin reward
  engine::Ref<TextLabel> coin, damage, air, flip, bone, vehicle, totalScore;
  float highScoreExchangeRate = 0.05f;  // share of the coins paid again for a new best
  float timeRun = 0.18f;                // seconds per counted row
  engine::RoutineHandle cRunAnimated;   // the running count-up
  int coinEarnedAmount = 0;             // coins of this run
  engine::Ref<engine::GameObject> x2Group;
  engine::Ref<engine::GameObject> buttonAdsTryMore;  // retry for an ad, buy the level
  bool bestScore = false;                            // this run set a new best for the level
  int scoreCeilValue = 15000;  // coins above it are replaced by it plus 11 to 999
  engine::Ref<engine::GameObject> bestScorePane;
  engine::Ref<engine::GameObject> fxBestScore;
  engine::Ref<TextLabel> coinAds;      // the double-coin button's caption
  int thislevelAmountPlay = 0;         // this level's play count after this run
  engine::Ref<TextLabel> unlockPrice;  // the buy-level button's caption (optional)

  // Once per run, right after the screen opens, with the run's score sheet (the torn-limb
  // points count only inside the total). A count-up still running stops without paying.
  void show(std::int64_t totalscore, std::int64_t damagescore, std::int64_t airscore,
            std::int64_t flipscore, std::int64_t bonescore, std::int64_t vehiclescore,
            std::int64_t dismemberscore) override;

  // Buttons.
  // Double coins (500 on a custom map) for a rewarded ad, once per run.
  void X2Coin();
  // A new run of this level for a rewarded ad.
  void WatchAdTryOnceMore();
  // Buys the level for its price; nothing when it is owned already.
  void UnlockLevel();
  void PressedRematchBtn();
  // Bound on the screen; the new-map notice needs nothing from here.
  void RunNoticeMap() {}

  // Whether this run's coins have been paid (the count-up arrived).
  bool paid() const override { return paid_; }

 private:
  engine::Routine animateLabels(std::vector<EndgameRow> rows);
  void PayCoins();
  void ShowButtons();
  bool ownsLevel() const;

  bool paid_ = false;
  bool x2Claimed_ = false;
};
