/*
 * Opens the ranking popup with chosen cup counts and checks its rows, progress bar, prize ladder
 * and error toasts. Init starts a read of the board that completes some frames later, so rows are
 * counted only after frames have run. Claimed prizes are kept in PlayerPrefs as RankReward keys,
 * and a test that sets them reopens the popup before it looks at the offer. A prize can be claimed
 * directly, through an ad or by a scene button, and these paths must together pay it once. One
 * test swaps the embedded board for a server that cannot be reached.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/support/game/MenuTest.h"
#include "versus/leaderboard/CloudStoreManager.h"
#include "versus/leaderboard/RankPopUp.h"
#include "versus/leaderboard/RankingUi.h"
#include "versus/leaderboard/ServerLeaderboardStore.h"

namespace {

using engine::PlayerPrefs;

class RankingPopupTest : public MenuTest {
 protected:
  RankingPopupTest() {
    // These are written before the menu opens so that it starts with them. With AmountPlayOnline
    // at 0, Init would show a toast instead of the popup.
    PlayerPrefs::SetInt("IsFirstRanking", 1);
    PlayerPrefs::SetInt("AmountPlayOnline", 1);
    PlayerPrefs::SetInt("FirstPlayOnline", 1);
    OpenMenu();
  }
  RankingUi& ui() const { return RankingUi::Instance(); }
  // Opens the popup with `cups` and lets the board's read complete.
  void Open(int cups) {
    // The cups have to be stored before Init, which lays out the bar, the lit step and the offer
    // from them.
    store().SetPlayerCup(cups);
    ui().Init();
    Frames(3, 0.02f);
  }
  int Rows() const {
    int rows = 0;
    // A destroyed row stays among the children until its destruction is carried out, so rows that
    // are pending are left out of the count.
    for (const auto& row : ui().contentScroll->gameObject().children())
      rows += !row->pendingDestroy();
    return rows;
  }
  // Gives the lowest lit step, or -1 when none is lit, as happens from 700 cups on.
  int LitStep() const {
    for (int i = 0; i < RankingUi::kLadderSteps; ++i)
      if (ui().LightImage[static_cast<std::size_t>(i)]->activeSelf()) return i;
    return -1;
  }
  bool PrizeGlows(int i) const { return ui().Fx[static_cast<std::size_t>(i)]->activeSelf(); }
};

TEST_F(RankingPopupTest, TheRankingDoorShowsTheButtonAndOpensThePopup) {
  EXPECT_TRUE(hub().rankNotice->transform().parent()->gameObject().activeSelf());
  EXPECT_FALSE(ui().popup->gameObject().activeSelf());
  hub().PressedRankingBtn();
  Frames(3, 0.02f);
  EXPECT_TRUE(ui().popup->gameObject().activeSelf());
  EXPECT_EQ(Rows(), 50);  // the embedded board, seeded at start
  EXPECT_FALSE(ui().loadingObj->activeSelf());
  ui().PressedBackBtn();
  Run(0.6f);
  EXPECT_FALSE(ui().popup->gameObject().activeSelf());
}

TEST_F(RankingPopupTest, TheBarTheLitStepAndTheOfferedPrizeFollowTheCups) {
  struct Case {
    int cups;
    float bar;
    int lit;
    int offered;  // -1: none
  };
  // The bar is (cups + 100) / 800: 350 gives 450 / 800 = 0.5625, and 700 fills it. The lit step is
  // cups / 100 rounded down, so 99 lights step 0 and 100 lights step 1. The first prize is offered
  // from 100 cups.
  const Case cases[] = {
      {0, 0.125f, 0, -1},   {99, 0.24875f, 0, -1}, {100, 0.25f, 1, 0},
      {350, 0.5625f, 3, 0}, {699, 0.99875f, 6, 0}, {700, 1.0f, -1, 0},
  };
  for (const Case& c : cases) {
    Open(c.cups);
    EXPECT_FLOAT_EQ(ui().progress->value(), std::min(c.bar, 1.0f)) << c.cups;
    EXPECT_EQ(LitStep(), c.lit) << c.cups;
    EXPECT_EQ(ui().offeredPrize().value_or(-1), c.offered) << c.cups;
    if (c.offered >= 0) {
      EXPECT_TRUE(PrizeGlows(c.offered)) << c.cups;
    }
  }
  // The keys count from 1 but the prizes from 0, so RankReward1 to RankReward3 mark prizes 0 to 2
  // and leave prize 3 as the next offer.
  for (int claimed = 1; claimed <= 3; ++claimed)
    PlayerPrefs::SetInt("RankReward" + std::to_string(claimed), 1);
  Open(724);
  EXPECT_EQ(ui().offeredPrize(), 3);
  EXPECT_EQ(LitStep(), -1);
}

TEST_F(RankingPopupTest, ThePrizeLadderPaysEachPrizeOnceInTurn) {
  Open(350);
  EXPECT_EQ(ui().offeredPrize(), 0);
  // Prize 1 has to wait until prize 0 is claimed, whatever the cups.
  ui().PressedPrize(1);  // not offered yet
  EXPECT_EQ(toast(), "Win more PvP to earn this prize");
  EXPECT_FALSE(ui().claimPopUp->gameObject().activeSelf());

  const int coins = store().Coin();
  ui().PressedPrize(0);
  ASSERT_TRUE(ui().claimPopUp->gameObject().activeSelf());
  EXPECT_TRUE(ui().claimPopUp->adClaim->activeSelf());  // 300 cups or more: for an ad
  EXPECT_FALSE(ui().claimPopUp->claim->activeSelf());
  ui().claimPopUp->Claim();
  ui().Prize1();  // a second claim, from any button, pays nothing
  ui().GivePrize(0);
  Frames(1, 0.02f);
  // Claim, Prize1 and GivePrize each tried to pay prize 0, yet the coins rise by 3500 just once.
  EXPECT_EQ(store().Coin(), coins + 3500);
  EXPECT_EQ(PlayerPrefs::GetInt("RankReward1"), 1);
  EXPECT_TRUE(ui().popupPresents->activeSelf());
  EXPECT_FALSE(static_cast<bool>(ui().takePrize[0]));
  ui().Prize3();  // 500 cups are not reached
  EXPECT_EQ(PlayerPrefs::GetInt("RankReward3"), 0);

  // The reopening moves the offer on to prize 1, now that RankReward1 is set.
  Open(350);
  EXPECT_EQ(ui().offeredPrize(), 1);
  ui().PressedPrize(1);
  // An ad must be ready before AdClaim. The claim popup closes at once, while the prize is checked
  // only after the ad has closed.
  WaitForRewardedAd();
  ui().claimPopUp->AdClaim();
  EXPECT_FALSE(ui().claimPopUp->gameObject().activeSelf());
  CloseAd();
  EXPECT_EQ(PlayerPrefs::GetInt("RankReward2"), 1);
  EXPECT_EQ(store().LastDollID(), 12);
  EXPECT_TRUE(store().hasShopItem("DOLL12", 12));
}

TEST_F(RankingPopupTest, ALateAdCompletionPaysNothingTwice) {
  Open(500);
  PlayerPrefs::SetInt("RankReward1", 1);
  PlayerPrefs::SetInt("RankReward2", 1);
  // Opened again because the two claims were written after the first opening.
  Open(500);
  ASSERT_EQ(ui().offeredPrize(), 2);
  ui().PressedPrize(2);
  ui().GivePrize(2);  // claimed meanwhile through the scene's button
  // Serves as a marker: paying the doll prize a second time would overwrite this 3.
  store().SetLastDollID(3);
  WaitForRewardedAd();
  ui().claimPopUp->AdClaim();
  CloseAd();
  EXPECT_EQ(store().LastDollID(), 3);  // the ad's late completion gave nothing again
}

TEST_F(RankingPopupTest, ASecondOpeningBeforeTheReadDropsTheStaleRows) {
  store().SetPlayerCup(10);
  ui().Init();
  // No frame runs between the two calls, so both reads are open together. If the first one's rows
  // were kept, the count would be 100 instead of 50.
  ui().Init();
  Frames(4, 0.02f);
  EXPECT_EQ(Rows(), 50);
}

TEST_F(RankingPopupTest, NamesFromTheBoardAreShownSanitisedAndCapped) {
  store().SetPlayerCup(724);
  bool written = false;
  CloudStoreManager::Instance().store().WriteOwn(
      User("US", "\x01<color=red>Evil</color> and far too long", 724),
      [&](const auto&) { written = true; });
  Frames(2, 0.02f);
  ASSERT_TRUE(written);
  PlayerPrefs::SetInt("createUsersRanking", 1);
  Open(724);
  const engine::Text& name = *ui().myRankObj->nameTxt;
  // The control character is dropped and the rest is cut to 16 characters: 11 for the tag, 4 for
  // "Evil" and one "<". With richText off, the tag shows as plain letters.
  EXPECT_EQ(name.text, "<color=red>Evil<");
  EXPECT_FALSE(name.richText);
}

TEST_F(RankingPopupTest, OfflineOrBeforeAnyMatchOnlyAToast) {
  // Each half breaks one condition alone: first the connection, with a match on record, then the
  // match count, with the connection back.
  SetInternet(false);
  ui().Init();
  EXPECT_EQ(toast(), "Error Connect Internet");
  EXPECT_FALSE(ui().popup->gameObject().activeSelf());
  SetInternet(true);
  PlayerPrefs::SetInt("AmountPlayOnline", 0);
  ui().Init();
  EXPECT_EQ(toast(), "You must play PvP to open ranking");
  EXPECT_FALSE(ui().popup->gameObject().activeSelf());
}

TEST_F(RankingPopupTest, AnUnreachableServerShowsTheConnectionToastAndKeepsTheLocalCups) {
  // Port 1 of the loopback address: nothing serves there.
  CloudStoreManager::Instance().SetStore(
      std::make_unique<ServerLeaderboardStore>("http://127.0.0.1:1"));
  store().SetPlayerCup(340);
  CloudStoreManager::Instance().UpdateDataUser({"amountCup"});
  ui().Init();
  // The failure arrives in real time, so frames alternate with short sleeps. The loop ends at the
  // toast, or after 500 rounds, about one second of sleep.
  for (int i = 0; i < 500 && toast() != "Error Connect Internet"; ++i) {
    Frames(1, 0.02f);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_EQ(toast(), "Error Connect Internet");
  EXPECT_EQ(store().PlayerCup(), 340);
  EXPECT_EQ(Rows(), 0);
  // No board arrived, so the loading sign stays on.
  EXPECT_TRUE(ui().loadingObj->activeSelf());
  EXPECT_TRUE(log_.Contains("Error load ranking"));
}

TEST_F(RankingPopupTest, TheRankUpPopupNamesTheRankAndOpensTheRanking) {
  // The rank is stored before the popup is activated, since it fills in its text and icon when it
  // comes up. The rank indexes rankIcon directly: 3 takes rankIcon[3].
  store().SetPlayerRank(3);
  hub().PopUpRank->SetActive(true);
  Frames(1, 0.02f);
  auto* rankUp = hub().PopUpRank->GetComponent<RankPopUp>();
  ASSERT_NE(rankUp, nullptr);
  EXPECT_EQ(rankUp->rankText->localizationKey, "Gold Rank");
  EXPECT_EQ(rankUp->rankImage->sprite, rankUp->rankIcon[3]);
  rankUp->ClosePopUp();
  Frames(3, 0.02f);
  EXPECT_FALSE(hub().PopUpRank->activeSelf());
  EXPECT_TRUE(ui().popup->gameObject().activeSelf());
}

}  // namespace
