/*
 * Plays the menu with pointer taps on its buttons and cards instead of calling handlers, so a tap
 * has to land on the right object to count. One test follows a level from purchase through loading
 * to play and back to the menu; the other watches an ad from a locked card. Cards are looked up
 * afresh after taps, because ownership changes their order.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/platform/DesktopAdNetwork.h"
#include "engine/ui/RectTransform.h"
#include "foundation/scenes/LoadUIAsync.h"
#include "foundation/screens/UISceneManager.h"
#include "tests/support/game/MenuPointerTest.h"

namespace {

class MenuTapsTest : public MenuPointerTest {
 protected:
  // A part of the card of level `id`, or null.
  const engine::Transform* CardPart(int id, const char* part) const {
    for (const Recycled_LevelItemUI* card : Cards())
      if (card->id == id) return card->transform().FindDeep(part);
    return nullptr;
  }
};

TEST_F(MenuTapsTest, PlayOpensTheListACardTapBuysTheLevelAndTheNextPlaysIt) {
  store().SetCoin(650);
  OpenMenu();
  Run(0.5f);
  Tap(Find("Play"));
  Run(1.0f);
  UIScene& list = *UISceneManager::Instance()->scenes[Recycled_MenuUIController::kLevelListScreen];
  ASSERT_TRUE(list.gameObject().activeSelf());
  ASSERT_FALSE(Cards().empty());
  EXPECT_EQ(Cards().front()->id, 0) << "the free level leads the list";
  // Only the free level is owned at this point, so the second card is the first one for sale.
  const int firstLocked = Cards()[1]->id;
  const int price = Cards()[1]->price;
  ASSERT_LE(price, 650);

  // The first tap only buys: coins drop by the price and nothing loads. The same tap on the owned
  // level then starts it.
  Tap(CardPart(firstLocked, "Body"));
  EXPECT_TRUE(store().hasShopItem("LEVEL" + std::to_string(firstLocked), firstLocked));
  EXPECT_EQ(store().Coin(), 650 - price);
  EXPECT_FALSE(LoadUIAsync::instance()->loading());

  Tap(CardPart(firstLocked, "Body"));
  EXPECT_TRUE(LoadUIAsync::instance()->loading());
  // Capped at 200 frames, 4 seconds of game time, so a stuck load fails the scene check below
  // instead of hanging.
  for (int i = 0; i < 200 && LoadUIAsync::instance()->loading(); ++i) Frames(1, 0.02f);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "gameplay");
  EXPECT_EQ(catalogue().levelPrefab->levelID, firstLocked);

  LoadUIAsync::instance()->LoadMenu();
  for (int i = 0; i < 200 && LoadUIAsync::instance()->loading(); ++i) Frames(1, 0.02f);
  ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), "menu");
  Tap(Find("Play"));
  Run(1.0f);
  EXPECT_EQ(static_cast<int>(Cards().size()), static_cast<int>(catalogue().levelList.size()))
      << "back in the menu, one set of cards";
  EXPECT_EQ(Cards()[1]->id, firstLocked) << "owned now, it moved up";
}

TEST_F(MenuTapsTest, TheVideoButtonOfALockedCardAsksForAnAd) {
  OpenMenu();
  WaitForRewardedAd();
  Tap(Find("Play"));
  Run(1.0f);
  const int locked = Cards()[1]->id;
  Tap(CardPart(locked, "Video"));
  EXPECT_TRUE(ads().showing().has_value());
  // The watch is counted for the level by its name once the ad closes.
  CloseAd();
  EXPECT_EQ(store().getTotalWatched(Cards()[1]->level.levelName), 1);
}

}  // namespace
