/*
 * Checks how the coin count is stored, paid from, animated on its label and announced to
 * listeners. A test makes the store, sets a starting count in PlayerPrefs and on the label, then
 * changes it through SetCoin or checkBuy. Storing happens within that call, while the visible
 * label advances only as CoinSteps runs the animation. The fixture listens to the static
 * playEffect hook and collects the sounds, so tests can compare label values and sounds step by
 * step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "foundation/wiring/FoundationHooks.h"
#include "foundation/catalogue/GameData.h"
#include "tests/support/game/FoundationTest.h"

namespace {

using engine::PlayerPrefs;

// Records the coin label after every step and the effects asked for.
class CoinsTest : public FoundationTest {
 protected:
  CoinsTest() {
    sound_ = FoundationHooks::playEffect().Subscribe([this](const std::string& clip, float volume) {
      EXPECT_EQ(volume, 1.0f);
      effects_.push_back(clip);
    });
  }
  // The handler captures this and the hook is static, so without this call a later sound would
  // reach a destroyed fixture.
  ~CoinsTest() override { FoundationHooks::playEffect().Unsubscribe(sound_); }

  // The label after each of `steps` coin-label steps.
  std::vector<int> ShownOver(int steps) {
    // Takes one step at a time and reads the label after each, so the result shows the whole path
    // and not just its end.
    std::vector<int> shown;
    for (int i = 0; i < steps; ++i) {
      CoinSteps(1);
      shown.push_back(std::stoi(coinLabel().text()));
    }
    return shown;
  }

  engine::SubscriptionId sound_;
  std::vector<std::string> effects_;
};

TEST_F(CoinsTest, CheckBuyPaysOnlyWhenTheCoinsCoverThePrice) {
  auto& store = MakeStore();
  // Writing the preference directly sets the balance without starting an animation or a burst.
  PlayerPrefs::SetInt("Coin", 99);
  EXPECT_FALSE(store.checkBuy(100));
  EXPECT_EQ(store.Coin(), 99);
  // The exact price is enough: 100 coins buy for 100 and leave 0, while 99 were refused and left
  // untouched.
  PlayerPrefs::SetInt("Coin", 100);
  EXPECT_TRUE(store.checkBuy(100));
  EXPECT_EQ(store.Coin(), 0);
}

TEST_F(CoinsTest, LabelCountsUpInTenthsWithASoundEachStep) {
  auto& store = MakeStore();
  PlayerPrefs::SetInt("Coin", 100);
  // Puts the label at 100 first, so the animation starts at the same value as the stored count.
  store.SetCoinTxt(100);
  store.SetCoin(125);
  // The change of 25 gives a whole-number tenth of 2. Nine steps reach 118, and the tenth lands on
  // 125 to make up the remainder.
  EXPECT_EQ(ShownOver(10), (std::vector<int>{102, 104, 106, 108, 110, 112, 114, 116, 118, 125}));
  EXPECT_EQ(effects_, std::vector<std::string>(10, "addCoin"));
  EXPECT_EQ(store.Coin(), 125);
}

TEST_F(CoinsTest, EveryChangeButNoneBurstsCoins) {
  auto& store = MakeStore();
  engine::Ref<engine::ParticleSystem> vfx;
  {
    engine::BuildScope scope;
    vfx = &engine::GameObject::Create("CoinBurst")->AddComponent<engine::ParticleSystem>();
    // With no play on awake and no loop, a playing burst can only stem from the store.
    vfx->playOnAwake = false;
    vfx->loop = false;
  }
  auto& burst = *vfx;
  store.coinVFX = vfx;
  // The count is already 0, so this is no change and must not burst.
  store.SetCoin(0);
  EXPECT_FALSE(burst.isPlaying());
  store.SetCoin(3);
  EXPECT_TRUE(burst.isPlaying());
  // Stopped so that the next check sees a new burst and not the one from SetCoin(3).
  burst.Stop(true);
  store.checkBuy(2);
  EXPECT_TRUE(burst.isPlaying());
}

TEST_F(CoinsTest, SmallChangeStepsByOneWithoutSound) {
  auto& store = MakeStore();
  PlayerPrefs::SetInt("Coin", 10);
  store.SetCoinTxt(10);
  store.SetCoin(7);
  // A change of 3 has a whole-number tenth of 0, so the label moves by 1 instead. The fourth step
  // shows that it stays at 7 once there.
  EXPECT_EQ(ShownOver(4), (std::vector<int>{9, 8, 7, 7}));
  EXPECT_TRUE(effects_.empty());
}

TEST_F(CoinsTest, SpendingLargeAmountsCountsDownWithSound) {
  auto& store = MakeStore();
  PlayerPrefs::SetInt("Coin", 500);
  store.SetCoinTxt(500);
  EXPECT_TRUE(store.checkBuy(123));
  // Nine steps of 12 would leave 392, so reaching 377 depends on the last step setting the exact
  // count.
  EXPECT_EQ(ShownOver(10).back(), 377);
  EXPECT_EQ(effects_.size(), 10u);
}

TEST_F(CoinsTest, ANewChangeStopsTheRunningAnimation) {
  auto& store = MakeStore();
  store.SetCoin(100);
  CoinSteps(3);  // mid-way: the label shows 30
  store.SetCoin(97);
  // Many more steps than a count in tenths takes, so a first animation still running would have
  // had time to put 100 on the label.
  CoinSteps(30);
  EXPECT_EQ(coinLabel().text(), "97");
  EXPECT_EQ(store.Coin(), 97);
}

TEST_F(CoinsTest, HiddenPaneShowsTheNewCountAtOnce) {
  auto& store = MakeStore();
  // Nobody can see the count move while the pane is inactive, so the label is expected to be right
  // without a single CoinSteps call.
  coinPane_->SetActive(false);
  store.SetCoin(250);
  EXPECT_EQ(coinLabel().text(), "250");
  EXPECT_TRUE(effects_.empty());
}

TEST_F(CoinsTest, ChangeIsAnnouncedBeforeItIsStoredAndSurvivesALostLabel) {
  auto& store = MakeStore();
  PlayerPrefs::SetInt("Coin", 5);
  std::vector<std::pair<int, int>> seen;  // value passed, value stored at that moment
  store.OnCoinChange.Subscribe(
      [&](int value) { seen.emplace_back(value, PlayerPrefs::GetInt("Coin")); });
  engine::Object::Destroy(coinPane_.get());
  // Destruction takes effect with the frame, after which the label reference is empty; the assert
  // makes sure of that before going on.
  Frames(1);
  ASSERT_FALSE(coinLabel_);
  store.SetCoin(30);
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{30, 5}}));
  EXPECT_EQ(store.Coin(), 30);
}

TEST_F(CoinsTest, NoticeRefreshReachesOnlyALiveNoticeService) {
  auto& store = MakeStore();
  store.SetCoin(10);  // no notice service: nothing is created, nothing fails
  engine::GameObject* notice = engine::GameObject::Create("NoticeItemController");
  int refreshes = 0;
  // The subscription is tied to the notice object, so destroying that object ends it without an
  // explicit unsubscribe.
  FoundationHooks::coinsStored().Subscribe(*notice, [&] {
    EXPECT_EQ(PlayerPrefs::GetInt("Coin"), 20);  // after the store
    ++refreshes;
  });
  store.SetCoin(20);
  EXPECT_EQ(refreshes, 1);
  engine::Object::Destroy(notice);
  Frames(1);
  store.SetCoin(30);
  EXPECT_EQ(refreshes, 1);
  // The store must not bring the notice object back when it announces the last change.
  EXPECT_EQ(engine::GameObject::Find("NoticeItemController"), nullptr);
}

TEST_F(CoinsTest, CoinWritesDoNotFeedTheVehiclePartsAchievement) {
  auto& store = MakeStore();
  auto& data = engine::GameObject::Create("GameData")->AddComponent<GameData>();
  // The 7 is the achievement type that AchievementUpdate(7, 3) addresses below.
  data.achievementPool.emplace_back(0, 7, "", 30, 100, "AchievementRecord0");
  store.SetCoin(5000);
  store.checkBuy(100);
  EXPECT_EQ(data.achievementPool[0].currentPlayingAmount(), 0);
  // Shows that the entry does respond to its own type, so the 0 above means coin changes left it
  // alone.
  data.AchievementUpdate(7, 3);
  EXPECT_EQ(data.achievementPool[0].currentPlayingAmount(), 3);
}

}  // namespace
