/*
 * Checks the level list from the sorting of its cards to the start of a level. Two plain tests
 * cover the order and the price text. The menu tests put their own levels into the catalogue,
 * build the list and then tap cards, watching the store, the toast and the loader. The last group
 * sends taps through the grid handlers to a counting card, which shows where each tap ends up
 * without needing a menu.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/DesktopAdNetwork.h"
#include "engine/platform/DesktopAnalytics.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/PointerEventData.h"
#include "foundation/scenes/LoadUIAsync.h"
#include "foundation/screens/UISceneManager.h"
#include "foundation/widgets/PriceText.h"
#include "menus/LevelGridEvents.h"
#include "menus/LevelOrder.h"
#include "menus/inventory/InventoryUi.h"
#include "tests/support/game/MenuTest.h"

namespace {

// Reduces levels to their ids, so that a failed comparison of orders prints something short.
std::vector<int> Ids(const std::vector<LevelTemplate>& levels) {
  std::vector<int> ids;
  for (const LevelTemplate& level : levels) ids.push_back(level.levelID);
  return ids;
}

TEST(LevelOrderTest, OwnedFirstByIdThenLockedByPriceKeepingIdOrderOnTies) {
  struct Case {
    const char* what;
    std::vector<LevelTemplate> levels;
    std::vector<int> owned;
    std::vector<int> order;
  };
  // In the first case the owned levels 0 and 2 come first by id, then level 3 at 200 and level 1
  // at 500. In the second, levels 1 and 3 both cost 100 and come out by id although the catalogue
  // lists 3 first, so ties do not depend on the input order.
  const Case cases[] = {
      {"owned 0 and 2, 1 at 500, 3 at 200",
       {TestLevel(0, 0), TestLevel(1, 500), TestLevel(2, 900), TestLevel(3, 200)},
       {0, 2},
       {0, 2, 3, 1}},
      {"catalogue out of id order",
       {TestLevel(3, 100), TestLevel(1, 100), TestLevel(2, 50), TestLevel(0, 0)},
       {0},
       {0, 2, 1, 3}},
      {"nothing owned", {TestLevel(0, 300), TestLevel(1, 200), TestLevel(2, 300)}, {}, {1, 0, 2}},
      {"everything owned: by id, prices ignored",
       {TestLevel(1, 900), TestLevel(0, 500)},
       {0, 1},
       {0, 1}},
      {"no levels", {}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Ownership is passed in as a predicate, so the order can be tested without a store.
    const auto owned = [&c](const LevelTemplate& level) {
      return std::ranges::find(c.owned, level.levelID) != c.owned.end();
    };
    EXPECT_EQ(Ids(LevelOrder(c.levels, owned)), c.order);
  }
}

TEST(PriceTextTest, ThousandsWithOneDecimalRoundedHalfToEven) {
  // Prices up to 1000 are written in full. Above that the value is given in thousands with one
  // decimal, and a zero decimal is dropped. Exact halves go to the even digit: 1050 is 1.05 and
  // becomes 1K, 1150 becomes 1.2K and 1250 also becomes 1.2K. There is no larger unit, so 999950
  // rounds up to 1000K.
  const std::pair<int, const char*> cases[] = {
      {0, "0"},     {500, "500"},   {1000, "1000"}, {1001, "1K"},      {1049, "1K"},
      {1050, "1K"}, {1051, "1.1K"}, {1150, "1.2K"}, {1250, "1.2K"},    {1500, "1.5K"},
      {1950, "2K"}, {2000, "2K"},   {25000, "25K"}, {999950, "1000K"}, {-20, "-20"}};
  for (const auto& [price, text] : cases) EXPECT_EQ(PriceText(price), text) << price;
}

// Opens the level list over levels that each test chooses and finds its cards by level id.
class LevelListTest : public MenuTest {
 protected:
  // The menu over these levels, with the list built.
  void OpenWith(std::vector<LevelTemplate> levels) {
    // The levels are swapped in between opening the menu and building the list, because the cards
    // are made from the catalogue. The frame at the end lets replaced cards disappear.
    OpenMenu();
    catalogue().levelList = std::move(levels);
    hub().PressedPlayBtn(LevelListScreen());
    hub().ShowLevels();
    Frames(1, 0.02f);
  }

  Recycled_LevelItemUI& Card(int id) const {
    for (Recycled_LevelItemUI* card : Cards())
      if (card->id == id) return *card;
    // An unknown id records a failure and returns the first card to satisfy the reference, so the
    // list must not be empty.
    ADD_FAILURE() << "no card " << id;
    return *Cards().front();
  }

  UIScene& LevelListScreen() const {
    return *UISceneManager::Instance()->scenes[Recycled_MenuUIController::kLevelListScreen];
  }
};

TEST_F(LevelListTest, CardsFollowTheListOrderAndShowTheLevel) {
  LevelTemplate volcano = TestLevel(3, 200);
  volcano.levelName = "Volcano";
  volcano.gameDifficulty = "Hard";
  volcano.Description = "Hot rocks and steam vents.";
  // Levels 0 and 2 are owned before the list is built and so lead the order, followed by level 3
  // at 200 and level 1 at 500.
  store().unlockItem("LEVEL0");
  store().unlockItem("LEVEL2");
  OpenWith({TestLevel(0, 0), TestLevel(1, 500), TestLevel(2, 900), volcano});
  EXPECT_EQ(CardIds(), (std::vector<int>{0, 2, 3, 1}));
  const Recycled_LevelItemUI& card = Card(3);
  EXPECT_EQ(card.labelName->text, "Volcano");
  EXPECT_EQ(card.descriptionMapLevel->text, "Hard");
  EXPECT_EQ(card.description->text, "Hot rocks and steam vents.");
  engine::PlayerPrefs::SetInt("SelectedLang?", 1);  // the player picked it
  // The language changes while the cards are on show. The same card must display the translated
  // name and difficulty after one frame, without the list being built again.
  catalogue()._localization->SetCurrentLanguage("French");
  Frames(1, 0.02f);
  EXPECT_EQ(card.labelName->displayedText(), "Volcan");
  EXPECT_EQ(card.descriptionMapLevel->displayedText(), "Difficile");
  EXPECT_EQ(card.labelPrice->text, "200");
  EXPECT_EQ(card.GetItemString(), "LEVEL3");
  EXPECT_FLOAT_EQ(card.transform().localScale().x, Recycled_MenuUIController::kCardScale);
}

TEST_F(LevelListTest, OpeningTheListAgainNeverAddsASecondSetOfCards) {
  OpenWith({TestLevel(0, 0), TestLevel(1, 500)});
  UIScene& screen = LevelListScreen();
  // Pressing play again on a list that is already built must leave it as it is. Two levels give
  // two cards however often the list is opened.
  hub().PressPlayBtn2(screen);
  hub().PressPlayBtn2(screen);
  hub().ShowLevels();  // the achievements screen's go-to button builds it again
  Frames(2, 0.02f);
  EXPECT_EQ(hub().levelGrid->childCount(), 2);
  EXPECT_EQ(CardIds(), (std::vector<int>{0, 1}));
  ReloadMenu();
  // After the reload the catalogue holds three levels, so three cards prove that the list was
  // built afresh and once.
  catalogue().levelList = {TestLevel(0, 0), TestLevel(1, 500), TestLevel(2, 900)};
  hub().PressPlayBtn2(LevelListScreen());
  Frames(2, 0.02f);
  EXPECT_EQ(hub().levelGrid->childCount(), 3) << "a new menu load builds its own list once";
}

TEST_F(LevelListTest, AFreeLevelIsOwnedOnceBuiltAndCountsOneUnlock) {
  // Levels 0 and 5 cost nothing and become owned while their cards are built. Level 1 has a price
  // and stays locked.
  OpenWith({TestLevel(0, 0), TestLevel(5, 0), TestLevel(1, 500)});
  EXPECT_TRUE(store().hasShopItem("LEVEL5", 5));
  EXPECT_EQ(store().AmountUnlock(), 2) << "levels 0 and 5";
  // The second build meets both free levels as owned already, so the count has to stay at 2.
  hub().ShowLevels();
  Frames(1, 0.02f);
  EXPECT_EQ(store().AmountUnlock(), 2) << "an owned free level is not counted again";
  EXPECT_FALSE(store().hasShopItem("LEVEL1", 1));
}

TEST_F(LevelListTest, ALockedLevelIsBoughtByTheFirstTapAndPlayedByTheSecond) {
  // Starting a level needs a scene named gameplay in the build list. An empty one is added only
  // when none is registered, which avoids a second entry.
  if (engine::SceneManager::BuildIndexOf("gameplay") < 0)
    engine::SceneManager::AddToBuildList("gameplay", [](engine::Scene&) {});
  store().SetCoin(700);
  OpenWith({TestLevel(0, 0), TestLevel(1, 500)});
  Recycled_LevelItemUI& card = Card(1);
  EXPECT_TRUE(card.locker->activeSelf());
  // The first tap only buys: 700 - 500 leaves 200 coins, and the loader must stay idle.
  card.OnClickItem();
  EXPECT_TRUE(store().hasShopItem("LEVEL1", 1));
  EXPECT_EQ(store().Coin(), 200);
  EXPECT_EQ(store().AmountUnlock(), 2) << "level 0 for free, level 1 bought";
  EXPECT_EQ(analytics().Count("spend_virtual_currency"), 1);
  EXPECT_FALSE(LoadUIAsync::instance()->loading()) << "buying does not start the level";
  Frames(1, 0.02f);
  EXPECT_FALSE(card.locker->activeSelf());

  // Time is set to unusual values so that the checks after the second tap can tell that starting a
  // level restores both the scale and the fixed step.
  engine::Time::SetTimeScale(0.25f);
  engine::Time::SetFixedDeltaTime(0.005f);
  card.OnClickItem();
  EXPECT_TRUE(LoadUIAsync::instance()->loading());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), Recycled_MenuUIController::kGameplayStep);
  ASSERT_TRUE(catalogue().levelPrefab.has_value());
  // The chosen level is handed to the gameplay scene through the catalogue, with the trial flag
  // off because the level is owned.
  EXPECT_EQ(catalogue().levelPrefab->levelID, 1);
  EXPECT_FALSE(catalogue().isFreeTrial);
  EXPECT_EQ(store().Coin(), 200) << "playing an owned level costs nothing";
}

TEST_F(LevelListTest, TooFewCoinsTellThePlayerAndStoreNothing) {
  // One coin less than the price of 500, the closest amount that must be refused.
  store().SetCoin(499);
  OpenWith({TestLevel(0, 0), TestLevel(1, 500)});
  // Read after the list was built, because the free level 0 has already been counted by then.
  const int unlocks = store().AmountUnlock();
  UIScene& screen = LevelListScreen();
  hub().PressedPlayBtn(screen);
  // A second of running time lets the list screen finish appearing before the card is tapped.
  Run(1.0f);
  Card(1).OnClickItem();
  Frames(1, 0.02f);
  EXPECT_EQ(toast(), "Not enough coin, get more here");
  EXPECT_EQ(store().Coin(), 499);
  EXPECT_FALSE(store().hasShopItem("LEVEL1", 1));
  EXPECT_EQ(store().AmountUnlock(), unlocks);
  EXPECT_FALSE(LoadUIAsync::instance()->loading());
  const InventoryUi* inventory = InventoryUi::Instance();
  ASSERT_NE(inventory, nullptr);
  EXPECT_TRUE(inventory->isShown());
  EXPECT_EQ(inventory->currShop, SHOP_TYPE::COIN);
  // The list screen is still closing when the coin tab is already up, so its state is checked only
  // after another second.
  Run(1.0f);
  EXPECT_FALSE(screen.gameObject().activeSelf()) << "the list makes way for the coin tab";
}

TEST_F(LevelListTest, CoinsShortOfThePriceOfferTheVideoButtonAndGreyThePrice) {
  // 600 coins cover level 1 at 500 but not level 2 at 900, so one card glows while the other
  // offers the video and greys its price.
  store().SetCoin(600);
  OpenWith({TestLevel(0, 0), TestLevel(1, 500), TestLevel(2, 900)});
  EXPECT_FALSE(Card(1).videoButton->activeSelf());
  EXPECT_TRUE(Card(2).videoButton->activeSelf());
  EXPECT_FLOAT_EQ(Card(2).sprPrice->color.r, Recycled_LevelItemUI::kGreyPrice);
  EXPECT_TRUE(Card(1).ImgEffect->gameObject().activeSelf()) << "affordable: the glow";
  EXPECT_FALSE(Card(2).ImgEffect->gameObject().activeSelf());
  // No frame runs between this change and the checks, so the cards have to react to the new
  // balance at once.
  store().SetCoin(100);
  EXPECT_TRUE(Card(1).videoButton->activeSelf());
  EXPECT_FLOAT_EQ(Card(1).sprPrice->color.r, Recycled_LevelItemUI::kGreyPrice);
}

TEST_F(LevelListTest, TheVideoButtonIsOfferedOnlyWhileTheDailyLimitIsNotReached) {
  // The number of plays is stored before the menu opens. The expectation is computed from the
  // limit constant, so only the video button depends on it, while the price stays grey in every
  // round.
  for (const int today : {0, 14, 15, 40}) {
    SCOPED_TRACE(today);
    store().SetRewardedLevelPlayToday(today);
    store().SetCoin(100);
    OpenWith({TestLevel(0, 0), TestLevel(1, 500)});
    EXPECT_EQ(Card(1).videoButton->activeSelf(),
              today < Recycled_LevelItemUI::kRewardedLevelPlaysPerDay);
    EXPECT_FLOAT_EQ(Card(1).sprPrice->color.r, Recycled_LevelItemUI::kGreyPrice);
  }
}

TEST_F(LevelListTest, RewardedAdsUnlockALevelOnceItsCountReachesAdsToUnlock) {
  // The third argument is the number of ads that unlock the level. Level 7 starts with 2 counted
  // and needs one more, and level 8 starts at 0 and needs all three.
  OpenWith({TestLevel(0, 0), TestLevel(7, 5000, 3), TestLevel(8, 5000, 3)});
  struct Case {
    int id;
    int watchedBefore;  // plays and ads counted already
    int adsToWatch;     // ads until the level is owned
  };
  for (const Case c : {Case{7, 2, 1}, Case{8, 0, 3}}) {
    SCOPED_TRACE(c.id);
    // Two different keys are in play: views are counted under the level's name, such as "Level 7",
    // while ownership is stored under "LEVEL7".
    const std::string name = "Level " + std::to_string(c.id);
    const std::string key = "LEVEL" + std::to_string(c.id);
    store().setTotalWatched(name, c.watchedBefore);
    const int unlocks = store().AmountUnlock();
    for (int ad = 1; ad <= c.adsToWatch; ++ad) {
      EXPECT_FALSE(store().hasShopItem(key, c.id)) << "before ad " << ad;
      // An ad has to be ready before the button is tapped, and the view is checked only after the
      // ad was closed. The level must still be locked before each ad, the last one included.
      WaitForRewardedAd();
      Card(c.id).watchAdsForFreeTrial();
      CloseAd();
      EXPECT_EQ(store().getTotalWatched(name), c.watchedBefore + ad);
      EXPECT_EQ(Card(c.id).MapTotalAds->text, std::to_string(c.watchedBefore + ad) + "/3");
    }
    EXPECT_TRUE(store().hasShopItem(key, c.id));
    EXPECT_FALSE(Card(c.id).locker->activeSelf());
    EXPECT_EQ(store().AmountUnlock(), unlocks) << "an ad unlock is not counted";
  }
  // The levels cost 5000, yet the balance stays at 0, so ads alone unlocked them.
  EXPECT_EQ(store().Coin(), 0);
}

TEST_F(LevelListTest, TheLockAndPlayButtonFollowOwnershipAndTheCardSize) {
  OpenWith({TestLevel(0, 0), TestLevel(1, 500)});
  Recycled_LevelItemUI& owned = Card(0);
  Recycled_LevelItemUI& locked = Card(1);
  struct Case {
    float scale;
    bool ownedPlay;
  };
  // The owned card hides its play button at a scale of 0.3 and shows it at 1.0 and 0.25. The
  // locked card shows none at any of these sizes, and the locks and tints depend on ownership
  // alone.
  for (const Case c : {Case{0.3f, false}, Case{1.0f, true}, Case{0.25f, true}}) {
    SCOPED_TRACE(c.scale);
    owned.transform().SetLocalScale(glm::vec3(c.scale));
    locked.transform().SetLocalScale(glm::vec3(c.scale));
    // The cards pick up their new scale during a frame, so nothing is checked before one has run.
    Frames(1, 0.02f);
    EXPECT_EQ(owned.playButton->activeSelf(), c.ownedPlay);
    EXPECT_FALSE(owned.locker->activeSelf());
    EXPECT_FALSE(owned.lockMap->activeSelf());
    EXPECT_FLOAT_EQ(owned.ImgMapController->color.r, 1.0f);
    EXPECT_FALSE(locked.playButton->activeSelf());
    EXPECT_TRUE(locked.locker->activeSelf());
    EXPECT_TRUE(locked.lockMap->activeSelf());
    EXPECT_FLOAT_EQ(locked.ImgMapController->color.r, Recycled_LevelItemUI::kLockedTint);
  }
}

}  // namespace

namespace {

// A card that counts its two taps.
class CountingCard final : public engine::Component, public LevelCardClicks {
 public:
  // The handlers call the card through LevelCardClicks, so these two counters show which of its
  // actions a tap reached.
  void OnClickItem() override { ++main; }
  void watchAdsForFreeTrial() override { ++video; }
  int main = 0;
  int video = 0;
};

// Tests the grid handlers alone, on a small hierarchy instead of a loaded menu.
class LevelGridEventTest : public testing_support::EngineTest {
 protected:
  // A tap through a fresh handler of that kind on a cell tagged `tag` inside a card; the
  // card's counts of main and video taps.
  template <class Handler>
  std::pair<int, int> TapWith(const char* tag) {
    // The handler sits on the grid and the pointer hits the cell, so the handler has to find the
    // card in between. Everything is created anew for each call, which starts both counters at 0.
    engine::GameObject* grid = engine::GameObject::Create("Grid");
    auto& handler = grid->AddComponent<Handler>();
    engine::GameObject* card = engine::GameObject::Create("Card", &grid->transform());
    auto& counts = card->AddComponent<CountingCard>();
    engine::GameObject* cell = engine::GameObject::Create("Cell", &card->transform());
    cell->SetTag(tag);
    engine::PointerEventData data;
    data.pointerCurrentRaycast.gameObject = cell;
    handler.OnPointerDown(data);
    EXPECT_FLOAT_EQ(cell->transform().localScale().x, 1.0f) << "a press does nothing";
    handler.OnPointerClick(data);
    return {counts.main, counts.video};
  }
};

TEST_F(LevelGridEventTest, EveryLevelGridHandlerRoutesTheTwoCardTaps) {
  struct Case {
    const char* tag;
    std::pair<int, int> counts;  // main taps, video taps
  };
  // The tag of the cell that was hit decides the action: FirstItem stands for the main tap and
  // SecondItem for the video. Other tags, EventHolder among them, must reach neither. The four
  // handlers share this rule, so each one goes through the same table.
  for (const Case& c : {Case{"FirstItem", {1, 0}}, Case{"SecondItem", {0, 1}},
                        Case{"Untagged", {0, 0}}, Case{"EventHolder", {0, 0}}}) {
    SCOPED_TRACE(c.tag);
    EXPECT_EQ(TapWith<ChooseMapEvent>(c.tag), c.counts);
    EXPECT_EQ(TapWith<ChooseMap_GridItemEvent>(c.tag), c.counts);
    EXPECT_EQ(TapWith<SelectMapEvent>(c.tag), c.counts);
    EXPECT_EQ(TapWith<SelectMapItemEvent>(c.tag), c.counts);
  }
}

}  // namespace
