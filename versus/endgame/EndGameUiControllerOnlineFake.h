#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/widgets/TextLabel.h"
#include "gameplay/screens/EndgameRow.h"
#include "versus/endgame/CupTable.h"

namespace engine {
class Image;
class Slider;
}  // namespace engine
class ClaimPopUp_DataLoad;
class Score;

// The result screen of a versus match: decides the winner (a tie loses), pays the player's
// coins, moves the cups and the rank, writes the player's leaderboard document, counts both
// columns up and then offers double coins, a replay in the same scene and the menu.
class EndGameUiControllerOnlineFake : public engine::Component {
 public:
  // One column of labels: damage, air, flip, bone, vehicle, coin, total.
  struct Column {
    engine::Ref<TextLabel> coin, damage, air, flip, bone, vehicle, totalScore;
    engine::Ref<TextLabel> cup;
    engine::Ref<engine::GameObject> bannerWin, bannerLose, bannerDraw;
    engine::Ref<engine::Image> avatar;
  };

  engine::Ref<ClaimPopUp_DataLoad> claimPopUpLoad;
  engine::Ref<engine::Slider> _slider;  // the winner's share of both totals
  Column p1;                            // the player
  Column p2;                            // the bot
  float coinExchangeRate = 30.0f;       // points per coin, cut to a whole number
  float timeRun = 0.18f;                // count-up time of one row, game seconds
  int coinEarnedAmountP1 = 0;
  int coinEarnedAmountP2 = 0;
  engine::Ref<engine::GameObject> tomenuButton;
  engine::Ref<engine::GameObject> x2CoinButton;
  engine::Ref<engine::GameObject> fxBestScore;  // the win effect

  // What the last show decided (the headless report and tests read it).
  cup_table::MatchResult lastResult;
  int cupsBefore = 0;

  // Fills the screen from both sheets; once per match, right after it opens.
  void show(const Score& scoreP1, const Score& scoreP2);
  // Buttons.
  void X2Coin();
  void PressedHomeBtn();
  void PressedReplayBtn();
  // The stored rank from the stored cups.
  static void UpdateRanking();
  // The player's count-up has finished and the buttons show.
  bool buttonsShown() const { return buttonsShown_; }

 private:
  engine::Routine CountUp(std::vector<EndgameRow> rows, bool player);
  void WriteBoard(bool won, int cupsAfter);

  bool buttonsShown_ = false;
};
