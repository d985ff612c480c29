#pragma once

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "first_generation_ui/kit/KitTweener.h"
#include "foundation/widgets/TextLabel.h"
#include "gameplay/screens/EndgameRow.h"
#include "gameplay/screens/RunResultScreen.h"

// The earlier end-of-run screen: keeps the level's best score, turns the total into coins at
// one exchange rate, counts the rows up from zero (the live screen's count-up), pays at most
// 3,500 coins, then offers double coins (without an ad), buying the level and the retry, or
// the rematch once the level is owned. Times are game seconds.
class EndgameUIController : public RunResultScreen {
 public:
  engine::Ref<TextLabel> coin, damage, air, flip, bone, vehicle, dismember, moreCoin, lbLevelPrice;
  float coinExchangeRate = 30.0f;       // points per coin
  float highScoreExchangeRate = 0.05f;  // share of the coins paid again for a new best
  float timeRun = 0.18f;                // seconds per counted row
  engine::RoutineHandle cRunAnimated;   // the running count-up
  int coinEarnedAmount = 0;             // this run's coins, capped once they are paid
  engine::Ref<engine::GameObject> x2Group;
  engine::Ref<engine::GameObject> buttonUnlock;
  engine::Ref<engine::GameObject> buttonAdsTryMore;
  engine::Ref<engine::GameObject> grdButton;  // the button grid
  engine::Ref<TweenScale> x2Button;           // the double button's scale tween
  engine::Ref<TweenAlpha> highScoreBonus;     // the new-best badge's alpha tween
  bool bestScore = false;                     // this run set a new best for the level
  int scoreCeilValue = 15000;                 // coins above it are replaced by it plus 11 to 999

  // Once per run with the score sheet; a count-up still running stops without paying.
  void show(std::int64_t totalscore, std::int64_t damagescore, std::int64_t airscore,
            std::int64_t flipscore, std::int64_t bonescore, std::int64_t vehiclescore,
            std::int64_t dismemberscore) override;
  bool paid() const override { return paid_; }

  // Buttons.
  // The paid coins once more, without an ad; the double button then hides.
  void X2Coin();
  // Buys the level for its price when the coins cover it.
  void UnlockLevel();
  // A new run of this level at once, without an ad.
  void WatchAdTryOnceMore();

 private:
  engine::Routine animateLabels(std::vector<EndgameRow> rows);
  void ShowOffers();
  void ShowButtons();

  bool paid_ = false;
};
