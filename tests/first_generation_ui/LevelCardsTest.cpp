/*
 * Drives the menu's level cards, its two switches and its titles through the loaded scene,
 * checking widgets and stored values side by side. OpenLevels fills the catalogue first and loads
 * the scene afterwards, so the cards come from four known levels, and Card then finds one by level
 * id. Coins and ownership sit in the store, and the tests change them there and expect cards that
 * already exist to follow.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "first_generation_ui/menu/LevelItemUI.h"
#include "first_generation_ui/menu/MenuMultilang.h"
#include "first_generation_ui/menu/MenuUIController.h"
#include "tests/first_generation_ui/FirstGenerationTest.h"

namespace {

class LevelCardsTest : public FirstGenerationTest {
 protected:
  // Levels priced -1 (listed nowhere), 0, 300 and 900, then the scene with its cards shown.
  MenuUIController& OpenLevels() {
    // Set before the scene loads and the cards are shown: the cards are built once, so levels put
    // in later would get none.
    catalogue().levelList = {TestLevel(0, -1), TestLevel(1, 0), TestLevel(2, 300),
                             TestLevel(3, 900)};
    OpenScene();
    MenuUIController& menu = Find<MenuUIController>();
    menu.ShowLevels();
    Frames(1, 0.02f);
    return menu;
  }

  static LevelItemUI& Card(MenuUIController& menu, int id) {
    // Searches by id because positions are shifted: level 0 has no card, so level 1 sits at index
    // 0. Empty entries are skipped.
    for (const auto& card : menu.lstLevelItem)
      if (card && card->id == id) return *card;
    throw std::runtime_error("no card for level " + std::to_string(id));
  }
};

TEST_F(LevelCardsTest, CardsByPriceAFreeLevelStaysLockedUntilBoughtForNothing) {
  MenuUIController& menu = OpenLevels();
  ASSERT_EQ(menu.lstLevelItem.size(), 3u) << "the level priced -1 gets no card";
  EXPECT_EQ(menu.lstLevelItem[0]->id, 1);
  EXPECT_EQ(menu.lstLevelItem[2]->id, 3) << "in list order";
  EXPECT_FALSE(menu.menuPanel->activeSelf());
  EXPECT_TRUE(menu.levelPanel->activeSelf());

  LevelItemUI& free = Card(menu, 1);
  EXPECT_EQ(free.labelPrice->text, "0");
  EXPECT_EQ(free.itemString, "LEVEL1");
  EXPECT_TRUE(free.locker->activeSelf()) << "a level priced 0 is not owned by itself";
  ASSERT_EQ(store().Coin(), 0);
  // A click on a locked card tries to buy it. Here 0 coins cover the price of 0, so ownership is
  // recorded and the balance stays at 0.
  free.clickItem();
  EXPECT_FALSE(free.locker->activeSelf());
  EXPECT_TRUE(store().hasShopItem("LEVEL1", 1));
  EXPECT_EQ(store().Coin(), 0);

  menu.ShowLevels();
  EXPECT_EQ(menu.lstLevelItem.size(), 3u) << "the cards are built once";
}

TEST_F(LevelCardsTest, APriceBadgeFollowsTheCoinsAndTheVideoButtonTheDaysPlays) {
  MenuUIController& menu = OpenLevels();
  LevelItemUI& card = Card(menu, 2);
  EXPECT_EQ(card.sprPrice->spriteName(), "btn_xam");
  EXPECT_TRUE(card.videoButton->activeSelf()) << "coins short, fewer than 15 plays today";

  // No frame runs between the coin change and the checks, so the card has to refresh within
  // SetCoin itself.
  store().SetCoin(300);
  EXPECT_EQ(card.sprPrice->spriteName(), "btn_xanh") << "coins equal to the price";
  EXPECT_TRUE(card.videoButton->activeSelf()) << "stays as it was once the coins suffice";

  store().SetRewardedLevelPlayToday(15);
  store().SetCoin(10);
  EXPECT_EQ(card.sprPrice->spriteName(), "btn_xam");
  EXPECT_FALSE(card.videoButton->activeSelf()) << "hidden from 15 plays on";
}

TEST_F(LevelCardsTest, ARepeatedUnlockChargesOnce) {
  MenuUIController& menu = OpenLevels();
  store().SetCoin(1000);
  LevelItemUI& card = Card(menu, 2);
  card.clickItem();
  EXPECT_EQ(store().Coin(), 700);
  EXPECT_FALSE(card.locker->activeSelf());
  // A charge on each of these calls would leave 400 and then 100 of the 700 coins.
  menu.unlock();
  menu.unlock();
  EXPECT_EQ(store().Coin(), 700) << "an owned level is not paid for again";
  EXPECT_TRUE(store().hasShopItem("LEVEL2", 2));
}

TEST_F(LevelCardsTest, TooFewCoinsBuyNothingAndAnOwnedCardPlays) {
  MenuUIController& menu = OpenLevels();
  // One coin short of the price of 900.
  store().SetCoin(899);
  LevelItemUI& dear = Card(menu, 3);
  dear.clickItem();
  EXPECT_EQ(store().Coin(), 899);
  EXPECT_TRUE(dear.locker->activeSelf());
  EXPECT_FALSE(store().hasShopItem("LEVEL3", 3));
  EXPECT_NE(toast(), "") << "the coin shop's check tells the player";

  // Ownership is written straight to the store without a payment; the locker is checked once
  // CheckUnlockLevels has compared the cards with the store.
  store().unlockItem("LEVEL3");
  menu.CheckUnlockLevels();
  EXPECT_FALSE(dear.locker->activeSelf());
  dear.clickItem();
  ASSERT_TRUE(catalogue().levelPrefab);
  EXPECT_EQ(catalogue().levelPrefab->levelID, 3);
  EXPECT_FALSE(catalogue().isFreeTrial);
}

TEST_F(LevelCardsTest, TheSwitchesFlipTheirStoredValuesAndSprites) {
  OpenScene();
  MenuUIController& menu = Find<MenuUIController>();
  // The starting value is read, not assumed, so the test holds whichever way the switch is stored.
  const int sound = store().Sound();
  menu.Sound();
  EXPECT_EQ(store().Sound(), sound ? 0 : 1);
  EXPECT_EQ(menu.sprSound->spriteName(), store().Sound() ? "btn_tieng_bat" : "btn_tieng_tat");
  const int slow = store().Slow();
  menu.Slow();
  EXPECT_EQ(store().Slow(), slow ? 0 : 1);
  EXPECT_EQ(menu.sprSlow->spriteName(), store().Slow() ? "btn_oc_sen" : "ocsen");
}

TEST_F(LevelCardsTest, TheTitlesComeFromTheLanguagePack) {
  OpenScene();
  MenuMultilang& lang = Find<MenuMultilang>();
  EXPECT_EQ(lang.lbtap->text, "Tap to start");
  EXPECT_EQ(lang.lbtitleselectmap->text, "Select level");
  EXPECT_EQ(lang.lbtitleachie->text, "Achievements");
  EXPECT_EQ(lang.lbtitledaily->text, "Daily login reward");
  // Covers both ways a phrase can be missing: "selectlevel" is a number instead of a string, and
  // "achievements" is absent.
  const nlohmann::json pack = {{"taptostart", "Tippen"}, {"selectlevel", 7}};
  lang.ChangeLanguage(&pack);
  EXPECT_EQ(lang.lbtap->text, "Tippen");
  EXPECT_EQ(lang.lbtitleselectmap->text, "selectlevel") << "a key without a text shows itself";
  EXPECT_EQ(lang.lbtitleachie->text, "achievements");
}

}  // namespace
