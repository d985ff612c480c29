/*
 * Runs whole games through the scene and checks what the end screen pays, shows, records and
 * offers. A test starts a run, ends it with a chosen score and steps frames until the count-up
 * reports paid, then compares the player's balance, the labels and the buttons. Ads, banners and
 * analytics events go through calls_, which records them and lets a test decide when an ad has
 * been watched. The saved best score matters throughout, because beating it adds a bonus to the
 * coins.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "foundation/save/PlayerPersistentData.h"
#include "gameplay/props/Level.h"
#include "gameplay/run/GameController.h"
#include "gameplay/run/ScoreType.h"
#include "gameplay/screens/IngameUIController.h"
#include "gameplay/screens/Recycled_EndgameUIController.h"
#include "tests/support/game/RunScreenTest.h"

namespace {

// Stored as the best score to keep the new-best bonus out of the expected coins. It works for
// totals up to 10^12; the 1 << 40 row, about 1.1 * 10^12, would beat it.
constexpr std::int64_t kUnbeatable = 1'000'000'000'000;

// An empty reference counts as hidden, so a check for false passes for a missing object too.
bool Shown(const engine::Ref<engine::GameObject>& object) {
  return object && object->activeSelf();
}

class EndgameTest : public RunScreenTest {
 protected:
  // Ends a run of `levelID` with `total` points and waits for the count-up to pay; the coins
  // it paid.
  int PlayAndCount(std::int64_t total, int levelID = 1) {
    StartRun(levelID);
    // Read after the run has started, so the difference holds what was added from then on.
    const int before = player().Coin();
    EndRunWithScore(total);
    // Not an ASSERT, since those need a function returning void. After a timeout the test is
    // marked as failed and the difference is still returned.
    EXPECT_TRUE(FramesUntil([&] { return endgame().paid(); }));
    return player().Coin() - before;
  }
  int levelID() const { return run().currentLevel()->levelID; }
};

struct CoinCase {
  std::int64_t total;
  // Empty means that the test stores no best, which makes any total a new best, even 0.
  std::optional<std::int64_t> storedBest;
  int coins;
};

class EndgameCoinsTest : public EndgameTest, public ::testing::WithParamInterface<CoinCase> {};

TEST_P(EndgameCoinsTest, TheCountUpPaysTheRunsCoins) {
  const CoinCase& c = GetParam();
  // Must come before PlayAndCount, which ends the run and compares its total with the stored best.
  // Level 1 is also the default level there.
  if (c.storedBest) player().setBestScore(1, *c.storedBest);
  EXPECT_EQ(PlayAndCount(c.total), c.coins);
  const Recycled_EndgameUIController& screen = endgame();
  EXPECT_EQ(screen.coin->text(), std::to_string(c.coins));
  EXPECT_EQ(screen.totalScore->text(), std::to_string(c.total));
  EXPECT_EQ(screen.coinAds->text(), "+" + std::to_string(2 * c.coins));
  // Equalling the stored best is not a new best; the total has to be greater.
  const bool newBest = !c.storedBest || c.total > *c.storedBest;
  EXPECT_EQ(screen.bestScore, newBest);
  Frames(12);  // the buttons follow 0.15 s after the payment
  EXPECT_EQ(Shown(screen.bestScorePane), newBest);
  EXPECT_TRUE(Shown(screen.x2Group));
  EXPECT_TRUE(Shown(screen.tomenuButton));
}

INSTANTIATE_TEST_SUITE_P(
    Scores, EndgameCoinsTest,
    ::testing::Values(CoinCase{0, std::nullopt, 1},  // first run of the level: a best of 0
                      CoinCase{0, 10, 0},            //
                      CoinCase{19999, kUnbeatable, 666}, CoinCase{20000, kUnbeatable, 400},
                      CoinCase{100000, kUnbeatable, 2000}, CoinCase{100001, kUnbeatable, 3000},
                      CoinCase{150000, kUnbeatable, 3500}, CoinCase{150000, std::nullopt, 3500},
                      CoinCase{std::int64_t{1} << 40, std::nullopt, 3500}));

// The play count lives in PlayerPrefs under the level's name. It is seeded with 4 so that 5 proves
// an increment and not a fresh start. One frame after the end is enough: the records do not wait
// for the count-up.
TEST_F(EndgameTest, TheRunIsRecorded) {
  StartRun();
  const std::string key = run().currentLevel()->levelName;
  engine::PlayerPrefs::SetInt(key, 4);
  const int finished = player().CountFinishLevel();
  EndRunWithScore(5000);
  Frames(1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(key, 0), 5);
  EXPECT_EQ(endgame().thislevelAmountPlay, 5);
  EXPECT_EQ(player().CountFinishLevel(), finished + 1);
  EXPECT_EQ(player().getBestScore(levelID()), 5000);
  EXPECT_EQ(calls_->bannersHidden, 1);
}

TEST_F(EndgameTest, ACustomMapPaysNothingAndOffers500ForAnAdOnce) {
  calls_->customMap = true;
  EXPECT_EQ(PlayAndCount(150000), 0);
  EXPECT_EQ(endgame().coinAds->text(), "+500");
  Frames(12);
  const int before = player().Coin();
  endgame().X2Coin();
  endgame().X2Coin();                  // two taps before the ad closes
  EXPECT_EQ(player().Coin(), before);  // nothing before the ad is watched
  calls_->WatchAds();
  EXPECT_EQ(player().Coin(), before + 500);
  EXPECT_FALSE(Shown(endgame().x2Group));
  endgame().X2Coin();
  calls_->WatchAds();
  EXPECT_EQ(player().Coin(), before + 500);
  // Three taps leave a single event: the second came while the ad was pending, the third after the
  // reward had been taken.
  EXPECT_EQ(std::count(calls_->events.begin(), calls_->events.end(), "watch_get_x2_coin_endgame"),
            1);
}

TEST_F(EndgameTest, DoubleCoinsPayTwiceTheRunOnTopOfTheRun) {
  player().setBestScore(1, kUnbeatable);
  EXPECT_EQ(PlayAndCount(19999), 666);
  Frames(12);
  const int before = player().Coin();
  endgame().X2Coin();
  calls_->WatchAds();
  // 2 * 666 = 1332 on top of the 666 already paid, so the run brings 1998 in total.
  EXPECT_EQ(player().Coin(), before + 1332);
}

// The payment belongs to the arrival of the count, not to the end of the run. Loading the scene
// takes the screen away halfway, and the 300 frames after it would reveal a payment that had
// outlived it.
TEST_F(EndgameTest, LeavingBeforeTheCountArrivesPaysNothing) {
  StartRun();
  const int before = player().Coin();
  EndRunWithScore(150000);
  Frames(20);
  EXPECT_FALSE(endgame().paid());
  engine::SceneManager::LoadScene("gameplay");
  Frames(300);
  EXPECT_EQ(player().Coin(), before);
}

TEST_F(EndgameTest, ASecondShowRestartsTheCountAndPaysOnce) {
  player().setBestScore(1, kUnbeatable);
  StartRun();
  const int before = player().Coin();
  EndRunWithScore(30000);
  Frames(20);
  // Twenty frames are enough for this row to arrive but not for the payment. Without this premise
  // the check below for a smaller number would prove nothing.
  ASSERT_EQ(endgame().damage->text(), "30000");
  hud().ShowEndgame(true);
  EXPECT_LT(std::stoll(endgame().damage->text()), 30000);  // counting from 0 again
  ASSERT_TRUE(FramesUntil([&] { return endgame().paid(); }));
  // Extra frames in which a payment left over from the first count would show up. The expected 600
  // is 30000 / 50, once.
  Frames(60);
  EXPECT_EQ(player().Coin(), before + 600);
}

TEST_F(EndgameTest, TheCountArrivesWhenTheScreenOpensWhilePaused) {
  player().setBestScore(1, kUnbeatable);
  StartRun();
  const int before = player().Coin();
  // The steps of EndRunWithScore are spelled out here because time has to stop between scoring and
  // ending. The rows then start with a scaled delta of 0 and must still get a usable pace once
  // time runs again.
  run().startSimulate(0.3f);
  run().scoreP1.addScore(30000, SCORE_TYPE::DAMAGE, false);
  engine::Time::SetTimeScale(0.0f);
  Frames(2);  // the scaled delta now reads 0
  run().endGame(RunEnd::Rest);
  Frames(30);
  EXPECT_FALSE(endgame().paid());  // held while paused
  engine::Time::SetTimeScale(1.0f);
  ASSERT_TRUE(FramesUntil([&] { return endgame().paid(); }));
  EXPECT_EQ(player().Coin(), before + 600);
  EXPECT_EQ(endgame().damage->text(), "30000");
}

TEST_F(EndgameTest, TheMissionSeesTheScoreSaturated) {
  struct Case {
    std::int64_t total;
    bool done;
  };
  // Level 1: score 3000 in one run unlocks doll 1.
  for (const Case& c : {Case{2999, false}, Case{(std::int64_t{1} << 32) + 100, true}}) {
    // Clears the saved state, so the second case cannot inherit a score or a doll from the first.
    engine::PlayerPrefs::DeleteAll();
    StartRun(1);
    // Taken anew in each pass, because the reference points into the level of the run just
    // started.
    const UnlockMission& mission = run().currentLevel()->specialUnlock;
    ASSERT_EQ(mission.missionType, MissionType::Score);
    EndRunWithScore(c.total);
    Frames(1);
    EXPECT_EQ(mission.doneMission(), c.done) << c.total;
    EXPECT_EQ(player().hasShopItem("DOLL1", 1), c.done) << c.total;
  }
}

TEST_F(EndgameTest, ALevelNotOwnedOffersTheRetryAndCanBeBoughtOnce) {
  player().setBestScore(1, kUnbeatable);
  PlayAndCount(100);
  Frames(12);
  Recycled_EndgameUIController& screen = endgame();
  EXPECT_TRUE(Shown(screen.buttonAdsTryMore));
  EXPECT_FALSE(Shown(screen.replayButton));
  EXPECT_EQ(screen.unlockPrice->text(), "500");

  // 400 is less than the price of 500, so neither the balance nor the ownership may change. With
  // 1200 the purchase leaves 700 and swaps the retry button for the rematch button.
  player().SetCoin(400);
  screen.UnlockLevel();
  EXPECT_EQ(player().Coin(), 400);
  EXPECT_FALSE(player().hasShopItem("LEVEL1", 1));

  player().SetCoin(1200);
  screen.UnlockLevel();
  EXPECT_EQ(player().Coin(), 700);
  EXPECT_TRUE(player().hasShopItem("LEVEL1", 1));
  EXPECT_TRUE(Shown(screen.replayButton));
  EXPECT_FALSE(Shown(screen.buttonAdsTryMore));
  screen.UnlockLevel();  // owned now: a second tap charges nothing
  EXPECT_EQ(player().Coin(), 700);
}

TEST_F(EndgameTest, AnOwnedLevelOffersTheRematch) {
  player().unlockItem("LEVEL1");
  PlayAndCount(100);
  Frames(12);
  EXPECT_TRUE(Shown(endgame().replayButton));
  EXPECT_FALSE(Shown(endgame().buttonAdsTryMore));
  // Ending the run can show an interstitial of its own, so the rematch is measured against the
  // count at this point.
  const int interstitials = calls_->interstitials;
  endgame().PressedRematchBtn();
  EXPECT_EQ(calls_->noticesCancelled, 1);
  EXPECT_EQ(calls_->bannersShown, 1);
  EXPECT_EQ(calls_->interstitials, interstitials + 1);
  EXPECT_EQ(run().State(), GAMESTATE::PREGAME_READY);
}

TEST_F(EndgameTest, TheRetryWaitsForTheAd) {
  PlayAndCount(100);
  Frames(12);
  endgame().WatchAdTryOnceMore();
  Frames(2);
  EXPECT_EQ(run().State(), GAMESTATE::POSTGAME);  // no ad watched, no reset
  calls_->WatchAds();
  EXPECT_EQ(run().State(), GAMESTATE::PREGAME_READY);
  // Guards the next line, since back() on an empty vector is undefined.
  ASSERT_EQ(calls_->events.size(), 1u);
  EXPECT_EQ(calls_->events.back(), "watch_get_try_again_play_level");
}

}  // namespace
