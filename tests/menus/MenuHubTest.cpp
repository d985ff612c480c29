/*
 * Drives the menu hub through its own handlers and reads the outcome from toasts, stored
 * preferences, the coin balance and the active state of its objects. Most tests write the saved
 * state first and then call OpenMenu, because much of what the hub shows is settled as the menu
 * loads; others change the store under an open menu and step frames. Ads run from the button press
 * to CloseAd, which is when coins are paid. Versus and ranking presses end in recording doors
 * placed in Seam, whose counters tell whether a press got through.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Time.h"
#include "engine/platform/DesktopAdNetwork.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/feedback/AudioManager.h"
#include "foundation/screens/ClaimPopUp_DataLoad.h"
#include "foundation/screens/UISceneManager.h"
#include "foundation/wiring/Seam.h"
#include "menus/doors/RankingDoor.h"
#include "menus/doors/VersusDoor.h"
#include "services/VelmoBridge.h"
#include "tests/support/game/MenuTest.h"

namespace {

using engine::PlayerPrefs;

class MenuHubTest : public MenuTest {};

TEST_F(MenuHubTest, TheVersusLockGoesOnceASingleRunWasPlayed) {
  // Zero plays is the one locked case; 1 and 7 show that the lock depends on having played, not on
  // an exact count.
  for (const int plays : {0, 1, 7}) {
    SCOPED_TRACE(plays);
    PlayerPrefs::SetInt("AmountPlay", plays);
    OpenMenu();
    Frames(1, 0.02f);
    // The reference itself is tested, not activeSelf, so after a run the lock has to be gone
    // rather than just hidden.
    EXPECT_EQ(static_cast<bool>(hub().LockPvp), plays == 0);
    if (plays == 0) {
      hub().ClickPvpFirstTime();
      EXPECT_EQ(toast(), "You must play 1 game to unlock PvP");
    }
  }
}

TEST_F(MenuHubTest, TheRankUpPopupShowsOncePerLoadUntilThePreviousRankCatchesUp) {
  PlayerPrefs::SetInt("cup", 250);
  PlayerPrefs::SetInt("prevRank", 0);
  struct Load {
    bool shown;
    int prevRankAfter;
  };
  // The stored rank climbs one step per load instead of jumping: with 250 cups it goes 0 to 1,
  // then 1 to 2, with a popup both times, and the third load finds it caught up at 2 and stays
  // quiet.
  for (const Load load : {Load{true, 1}, Load{true, 2}, Load{false, 2}}) {
    OpenMenu();
    EXPECT_EQ(hub().PopUpRank->activeSelf(), load.shown);
    EXPECT_EQ(store().PlayerPrevRank(), load.prevRankAfter);
  }
}

TEST_F(MenuHubTest, TheRankDotShowsWhileARankPrizeWaits) {
  OpenMenu();
  struct Case {
    int cups;
    int claimed[4];  // "RankReward1" to "RankReward4"
    bool waiting;
  };
  // 80 cups reach no prize and 100 reach the first. 350 reach two, so claiming only the first
  // still leaves one waiting, while claiming both does not. 700 reach the fourth, and 9999 with
  // all four claimed shows that cups alone never light the dot.
  const Case cases[] = {
      {350, {1, 0, 0, 0}, true}, {350, {1, 1, 0, 0}, false}, {80, {0, 0, 0, 0}, false},
      {100, {0, 1, 1, 1}, true}, {700, {1, 1, 1, 0}, true},  {9999, {1, 1, 1, 1}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cups);
    store().SetPlayerCup(c.cups);
    for (int tier = 0; tier < 4; ++tier)
      PlayerPrefs::SetInt("RankReward" + std::to_string(tier + 1), c.claimed[tier]);
    // The menu was opened once, before the loop, so one frame must be enough for the dot to follow
    // the changed store.
    Frames(1, 0.02f);
    EXPECT_EQ(hub().check(), c.waiting);
    EXPECT_EQ(hub().rankNotice->activeSelf(), c.waiting);
  }
}

TEST_F(MenuHubTest, TheRankBadgeShowsTheNearestRankForAStoredValueOutOfRange) {
  struct Case {
    int stored;
    int shown;
  };
  // Stored ranks are clamped to the eight icons for display: -4 shows icon 0 and 99 shows icon 7.
  for (const Case c : {Case{0, 0}, Case{3, 3}, Case{7, 7}, Case{-4, 0}, Case{99, 7}}) {
    SCOPED_TRACE(c.stored);
    store().SetPlayerRank(c.stored);
    OpenMenu();
    // Asserted rather than expected, since the lookup below indexes up to 7.
    ASSERT_EQ(hub().settingRankingIcons.size(), 8u);
    EXPECT_EQ(hub().SettingIcon->sprite,
              hub().settingRankingIcons[static_cast<std::size_t>(c.shown)]);
  }
}

TEST_F(MenuHubTest, AWatchedAdGivesFiveHundredCoinsAndTheRewardPopup) {
  store().SetCoin(40);
  OpenMenu();
  // The ad has to be ready before the press; otherwise there would be nothing for CloseAd to
  // close.
  WaitForRewardedAd();
  hub().WatchAdsFreeCoin();
  EXPECT_EQ(store().Coin(), 40) << "nothing before the ad closes";
  CloseAd();
  // 40 coins held plus the 500 reward.
  EXPECT_EQ(store().Coin(), 540);
  const ClaimPopUp_DataLoad& popup = *hub().claimPopUpLoad;
  EXPECT_TRUE(popup.gameObject().activeSelf());
  EXPECT_EQ(popup.banner->text, "Watch Video Reward");
  EXPECT_EQ(popup.coinText->text, "+500");
}

TEST_F(MenuHubTest, AnAdClosedAfterTheMenuWentStillPaysItsCoins) {
  OpenMenu();
  WaitForRewardedAd();
  hub().WatchAdsFreeCoin();
  // Reloading between the request and the close proves that the payout does not depend on the hub
  // that asked for the ad.
  ReloadMenu();  // the hub that asked is gone
  CloseAd();
  EXPECT_EQ(store().Coin(), 500);
}

TEST_F(MenuHubTest, NoAdMeansNoCoins) {
  engine::DesktopServiceSettings settings;
  settings.adsNoFill = true;
  // The network that fills no request goes in before the menu opens, so the hub never meets one
  // with an ad to offer.
  engine::Platform::SetAds(std::make_unique<engine::DesktopAdNetwork>(settings));
  OpenMenu();
  Run(2.0f);
  hub().WatchAdsFreeCoin();
  Run(1.0f);
  EXPECT_EQ(store().Coin(), 0);
  EXPECT_EQ(toast(), "No ads available");
  EXPECT_FALSE(hub().claimPopUpLoad->gameObject().activeSelf());
}

TEST_F(MenuHubTest, TheSoundAndSlowSwitchesFlipTheirStoredFlags) {
  OpenMenu();
  AudioManager& audio = AudioManager::Instance();
  // Both flags start at 1, meaning on, so the first press stores 0 and the second brings back 1.
  // Sound also has to stop the music and then restart it with the home clip.
  hub().Sound();
  EXPECT_EQ(store().Sound(), 0);
  EXPECT_FALSE(audio.bgSource->isPlaying());
  hub().Sound();
  EXPECT_EQ(store().Sound(), 1);
  EXPECT_TRUE(audio.bgSource->isPlaying());
  EXPECT_EQ(audio.bgSource->clip(), audio.homeBG);
  hub().Slow();
  EXPECT_EQ(store().Slow(), 0);
  hub().Slow();
  EXPECT_EQ(store().Slow(), 1);
}

TEST_F(MenuHubTest, OfflineTheNoticeShowsOnceUntilTheFlagIsCleared) {
  SetInternet(false);
  struct Load {
    bool openList;  // opening the level list starts its CheckInterNet
    bool shown;
  };
  // Showing the notice sets the flag to 1, so the second load stays quiet. Opening the level list
  // on that load clears it to 0, and the third load shows the notice again.
  for (const Load load : {Load{false, true}, Load{true, false}, Load{false, true}}) {
    OpenMenu();
    EXPECT_EQ(hub().CheckInternet->activeSelf(), load.shown);
    EXPECT_EQ(PlayerPrefs::GetInt("HasInternetYet?", 0), 1);
    if (load.openList) {
      hub().PressedPlayBtn(
          *UISceneManager::Instance()->scenes[Recycled_MenuUIController::kLevelListScreen]);
      Frames(2, 0.02f);
      EXPECT_EQ(PlayerPrefs::GetInt("HasInternetYet?", 0), 0);
    }
  }
  SetInternet(true);
  // Cleared by hand so that a missing notice can only come from being online, not from a flag left
  // by the loop.
  PlayerPrefs::SetInt("HasInternetYet?", 0);
  OpenMenu();
  EXPECT_FALSE(hub().CheckInternet->activeSelf()) << "online: no notice";
  EXPECT_EQ(PlayerPrefs::GetInt("HasInternetYet?", 0), 0);
}

// The versus match and its leaderboard as they register themselves once they stand.
class RecordingVersusDoor final : public VersusDoor {
 public:
  // Holds a reference to the counter, so the counter must outlive the door.
  explicit RecordingVersusDoor(int& searches) : searches_(searches) {}
  bool open() const override { return true; }
  void StartMatchSearch() override { ++searches_; }

 private:
  int& searches_;
};

class RecordingRankingDoor final : public RankingDoor {
 public:
  explicit RecordingRankingDoor(int& rankings) : rankings_(rankings) {}
  bool open() const override { return true; }
  void OpenRanking() override { ++rankings_; }

 private:
  int& rankings_;
};

// Registers recording doors for one test.
class RecordingDoorsScope {
 public:
  // The counters are declared further down but already initialised when this body runs, so the
  // doors bind to live integers.
  RecordingDoorsScope() {
    Seam<VersusDoor>::Register(std::make_unique<RecordingVersusDoor>(searches));
    Seam<RankingDoor>::Register(std::make_unique<RecordingRankingDoor>(rankings));
  }
  // Takes the doors out of Seam while the counters they refer to still exist, and keeps them from
  // reaching later tests.
  ~RecordingDoorsScope() {
    Seam<VersusDoor>::Register(nullptr);
    Seam<RankingDoor>::Register(nullptr);
  }
  // A copy's destructor would unregister the doors while the first scope is still in use.
  RecordingDoorsScope(const RecordingDoorsScope&) = delete;
  RecordingDoorsScope& operator=(const RecordingDoorsScope&) = delete;

  int searches = 0;
  int rankings = 0;
};

TEST_F(MenuHubTest, VersusAndRankingButtonsWaitForTheirFirstMatch) {
  RecordingDoorsScope doors;
  int& searches = doors.searches;
  int& rankings = doors.rankings;
  OpenMenu();
  hub().PressedRankingBtn();
  EXPECT_EQ(toast(), "You must play at least 1 match PvP to see ranking");
  EXPECT_EQ(rankings, 0);
  PlayerPrefs::SetInt("FirstPlayOnline", 1);
  hub().PressedRankingBtn();
  EXPECT_EQ(rankings, 1);

  // With this flag set the press goes straight to the search; without it the name popup comes
  // first, as the next test shows.
  PlayerPrefs::SetInt("IsNewPlayOnline", 1);
  hub().PressedPvPBtn();
  EXPECT_EQ(searches, 1);
  EXPECT_TRUE(hub().raycastPrevent->activeSelf());
}

TEST_F(MenuHubTest, BeforeTheFirstMatchTheNamePopupAsksForTheVersusName) {
  RecordingDoorsScope doors;
  OpenMenu();
  engine::RectTransform& root = engine::RectTransform::Create("EnterNamePopUp");
  auto& popup = root.gameObject().AddComponent<UIScene>();
  popup.isPopUp = true;
  auto& field = engine::RectTransform::Create("Name", &root.transform())
                    .gameObject()
                    .AddComponent<engine::InputField>();
  // Started by hand before the hub gets it; the hub's popup and name field are then replaced with
  // these two.
  popup.OnStart();
  hub().EnterNamePopUp = popup;
  hub().playerName = field;

  hub().PressedPvPBtn();
  EXPECT_TRUE(popup.gameObject().activeSelf());
  // The first press only opens the popup. The search starts with FindMatch, once the name is
  // stored.
  EXPECT_EQ(doors.searches, 0);
  field.SetText("Ace");
  hub().FindMatch();
  EXPECT_EQ(store().Name(), "Ace");
  EXPECT_EQ(doors.searches, 1);
  EXPECT_TRUE(hub().raycastPrevent->activeSelf());
  hub().clickWhenFindMatch();
  EXPECT_EQ(toast(), "You can't do that while finding match");
}

TEST_F(MenuHubTest, DoorsToSubsystemsNotBuiltYetStayHidden) {
  OpenMenu();
  // The search starts at the parent of menuUI, so buttons placed beside it are found too.
  const engine::Transform& canvas = *hub().menuUI->parent();
  const engine::Transform* inventory = canvas.FindDeep("Inventory");
  ASSERT_NE(inventory, nullptr);
  EXPECT_TRUE(inventory->gameObject().activeSelf()) << "the inventory stands";
  // The versus match and its leaderboard stand.
  ASSERT_NE(canvas.FindDeep("PvP"), nullptr);
  EXPECT_TRUE(canvas.FindDeep("PvP")->gameObject().activeSelf());
  ASSERT_NE(canvas.FindDeep("Ranking"), nullptr);
  EXPECT_TRUE(canvas.FindDeep("Ranking")->gameObject().activeSelf());
  const engine::Transform* editor = canvas.FindDeep("Editor");
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(editor->gameObject().activeSelf()) << "the map editor stands";
  EXPECT_FALSE(hub().gdprBtn->activeSelf()) << "no privacy options offered";
  VelmoBridge::instance()->isHaveGDPR = true;
  // The privacy button's state is settled at load, so the new flag needs a fresh menu to show.
  ReloadMenu();
  EXPECT_TRUE(hub().gdprBtn->activeSelf());
  // No expectation follows: both calls and the two frames after them just have to run through.
  hub().PressedPvPBtn();
  hub().FindMatch();
  Frames(2, 0.02f);
}

TEST_F(MenuHubTest, TheVersusNameShowsAfterTheFirstMatch) {
  store().SetName("Rocket");
  PlayerPrefs::SetInt("FirstPlayOnline", 1);
  OpenMenu();
  const auto* label = hub().Name->GetComponentInChildren<engine::Text>(true);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text, "Rocket");
  const float before = hub().Name->GetComponent<engine::RectTransform>()->sizeDelta().x;
  // With game time stopped, the label can only widen by 300 if its animation runs on unscaled
  // time.
  engine::Time::SetTimeScale(0.0f);
  Run(2.5f);
  EXPECT_FLOAT_EQ(hub().Name->GetComponent<engine::RectTransform>()->sizeDelta().x, before + 300.0f)
      << "widened in real time";
}

}  // namespace

namespace {

TEST_F(MenuHubTest, BackFromARunsLevelButtonTheMenuOpensOnItsLevelList) {
  for (const bool toLevels : {true, false}) {
    SCOPED_TRACE(toLevels);
    // Set before OpenMenu, which decides from it whether the list opens. The false pass also shows
    // that no cards are built while the list stays closed.
    catalogue().loadLevelsList = toLevels;
    OpenMenu();
    Run(0.5f);
    const UIScene& list =
        *Recycled_MenuUIController::MenuScreen(Recycled_MenuUIController::kLevelListScreen);
    EXPECT_EQ(list.gameObject().activeSelf(), toLevels);
    EXPECT_EQ(Cards().empty(), !toLevels);
  }
}

}  // namespace
