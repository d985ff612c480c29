/*
 * Ends versus matches with chosen totals and checks the end screen together with what is stored:
 * cups, rank and coins. EndWith puts the points on the two sheets, ends the match at once and runs
 * frames until the buttons appear. The store is read before and after, so coins are checked as a
 * difference.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "foundation/save/PlayerPersistentData.h"
#include "tests/versus/VersusFixture.h"
#include "versus/endgame/EndGameUiControllerOnlineFake.h"
#include "versus/match/GameControllerOnlineFake.h"
#include "versus/match/IngameUIControllerOnlineFake.h"

namespace {

class VersusEndScreenTest : public VersusFixture {
 protected:
  void SetUp() override { SetUpMatch(); }

  EndGameUiControllerOnlineFake& screen() const { return *hud().endgameController; }
  PlayerPersistentData& store() const { return *PlayerPersistentData::instance(); }

  // Ends the match with these totals and runs until the player's count-up has finished.
  void EndWith(std::int64_t p1, std::int64_t p2) {
    // A total of 0 adds no entry at all, which leaves that sheet empty.
    if (p1) match().scoreP1.addScore(p1, SCORE_TYPE::DAMAGE, true);
    if (p2) match().scoreP2.addScore(p2, SCORE_TYPE::DAMAGE, false);
    match().endGame(MatchEnd::Clock);
    // Gives up after 600 frames, so a test that needs the finished screen checks buttonsShown()
    // itself.
    for (int i = 0; i < 600 && !screen().buttonsShown(); ++i) Frames(1);
  }
};

// From 250 cups a win gives 35, so 285 are stored and the other side shows -10. The coins are the
// winner's own 3000 / 30 = 100; the loser's 1000 points pay nothing.
TEST_F(VersusEndScreenTest, AWinPaysMovesCupsAndCreatesTheBoardDocumentOnce) {
  store().SetPlayerCup(250);
  const int coins = store().Coin();
  EndWith(3000, 1000);
  ASSERT_TRUE(screen().buttonsShown());
  EXPECT_TRUE(screen().lastResult.won);
  EXPECT_EQ(store().PlayerCup(), 285);
  EXPECT_EQ(store().PlayerRank(), 2);
  EXPECT_EQ(store().Coin(), coins + 100);
  EXPECT_EQ(screen().p1.totalScore->text(), "3000");
  EXPECT_EQ(screen().p1.coin->text(), "100");
  EXPECT_EQ(screen().p2.coin->text(), "0");
  EXPECT_EQ(screen().p1.cup->text(), "35");
  EXPECT_EQ(screen().p2.cup->text(), "-10");
  EXPECT_TRUE(screen().p1.bannerWin->activeSelf());
  EXPECT_TRUE(screen().p2.bannerLose->activeSelf());
  EXPECT_EQ(engine::PlayerPrefs::GetInt("IsNewPlayOnline", 0), 1);
  EXPECT_TRUE(screen().x2CoinButton->activeSelf());
  EXPECT_TRUE(screen().tomenuButton->activeSelf());
}

// Equal totals count as a loss for the player: 300 - 15 = 285 cups and no coins, while the bot
// gets 900 / 30 = 30.
TEST_F(VersusEndScreenTest, ATieLosesAndPaysTheBot) {
  store().SetPlayerCup(300);
  const int coins = store().Coin();
  EndWith(900, 900);
  ASSERT_TRUE(screen().buttonsShown());
  EXPECT_FALSE(screen().lastResult.won);
  EXPECT_EQ(store().PlayerCup(), 285);
  EXPECT_EQ(store().Coin(), coins);
  EXPECT_EQ(screen().p2.coin->text(), "30");
  EXPECT_EQ(screen().p1.cup->text(), "-15");
  EXPECT_TRUE(screen().p1.bannerLose->activeSelf());
  // The draw banner may be unset, so the pointer is tested before its state; either way no draw
  // may show.
  EXPECT_FALSE(screen().p1.bannerDraw && screen().p1.bannerDraw->activeSelf());
}

// With nothing to count up, the screen must still reach its buttons, or the player could not leave
// it.
TEST_F(VersusEndScreenTest, EmptySheetsStillShowTheButtons) {
  EndWith(0, 0);
  EXPECT_TRUE(screen().buttonsShown());
  EXPECT_EQ(screen().p1.totalScore->text(), "0");
}

TEST_F(VersusEndScreenTest, ReplayAfterTheClockShowsNinetySecondsAgain) {
  EndWith(10, 0);
  screen().PressedReplayBtn();
  // The replay gets two frames to bring the match back to its ready state.
  Frames(2);
  EXPECT_EQ(match().State(), GAMESTATE::PREGAME_READY);
  EXPECT_EQ(hud().clock.label->text(), "01:30");
  // Ten real seconds take the clock from 01:30 to 01:20 although no one has launched.
  RunReal(10.0f);
  EXPECT_EQ(hud().clock.label->text(), "01:20");
}

}  // namespace
