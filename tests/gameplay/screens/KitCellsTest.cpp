/*
 * Follows a kit from its cell in the grid to the launch that spends it, and on to the shops that
 * open when stock or coins run short. The saved amount and the count on the cell are separate:
 * choosing a kit lowers the shown count, while the saved amount drops at launch. Stock is given
 * before StartRun where the cells should show it from the beginning. The last tests tap an empty
 * cell and a doll the player cannot afford, and expect the coin shop to open.
 */
#include <gtest/gtest.h>

#include "content/screens/shop/BoosterPopup.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "foundation/lists/KitItem.h"
#include "foundation/lists/Recycled_ShopItemUI.h"
#include "foundation/lists/RewardOnlyItems.h"
#include "foundation/save/PlayerPersistentData.h"
#include "foundation/screens/NoticePanel.h"
#include "foundation/screens/UIScene.h"
#include "foundation/widgets/TextLabel.h"
#include "foundation/wiring/ServiceSlot.h"
#include "gameplay/kits/Bomb.h"
#include "gameplay/run/GameController.h"
#include "gameplay/screens/Recycled_IngameShopUI.h"
#include "menus/shop/BuyBooster_DataLoad.h"
#include "menus/shop/ShopCoinUI.h"
#include "tests/support/game/RunScreenTest.h"

namespace {

class KitCells : public RunScreenTest {
 protected:
  // Looks the cell up by the name of its object, such as Kit3, not by its item string KIT3. The
  // reference belongs to the current scene and must not be used after a reload.
  static KitItem& Cell(const char* name) {
    engine::GameObject* object = engine::GameObject::Find(name);
    EXPECT_NE(object, nullptr) << name;
    return *object->GetComponent<KitItem>();
  }
  // The count and the buy badge replace one another, so both are checked.
  static bool CountShown(const KitItem& cell) {
    return cell.amountLabel->gameObject().activeSelf() && !cell.purchaseBtn->activeSelf();
  }
};

TEST_F(KitCells, EachKitOfTheCatalogueShowsItsStock) {
  player().GainKit("KIT3", 2);
  StartRun();
  const KitItem& bomb = Cell("Kit3");
  EXPECT_EQ(bomb.itemString, "KIT3");
  EXPECT_TRUE(CountShown(bomb));
  EXPECT_EQ(bomb.amountLabel->text(), "2");
  for (const char* empty : {"Kit1", "Kit2"}) EXPECT_FALSE(CountShown(Cell(empty))) << empty;
}

// With two in stock, choosing shows 1 while the save still says 2. The launch then brings the save
// down to 1.
TEST_F(KitCells, ATapChoosesTheKitAndTheLaunchSpendsOneOfIt) {
  player().GainKit("KIT3", 2);
  StartRun();
  KitItem& bomb = Cell("Kit3");
  bomb.clickItem();
  ASSERT_NE(dynamic_cast<Bomb*>(run().currentKit()), nullptr);
  EXPECT_EQ(KitItem::previousItem().get(), &bomb);
  EXPECT_EQ(bomb.amountLabel->text(), "1");
  bomb.clickItem();  // the chosen cell again: nothing
  EXPECT_EQ(bomb.amountLabel->text(), "1");
  Cell("Kit1").clickItem();  // no stock: no choice (the booster popup is not built here)
  EXPECT_EQ(run().spawner.lastKitID, 3);
  EXPECT_EQ(player().KitAmount("KIT3"), 2);  // choosing spends nothing yet
  run().startSimulate(0.4f);
  Frames(1);
  EXPECT_EQ(player().KitAmount("KIT3"), 1);
  EXPECT_TRUE(run().buttons.useKitButton->activeSelf());
}

TEST_F(KitCells, AKitWithNoStockLeftIsNotCarriedIntoTheRun) {
  // As the inventory leaves it after trying a kit on.
  player().SetLastKitID(3);
  StartRun();
  EXPECT_EQ(run().currentKit(), nullptr);
  EXPECT_EQ(run().spawner.lastKitID, -1);
  run().startSimulate(0.4f);
  Frames(1);
  EXPECT_EQ(player().KitAmount("KIT3"), 0);
}

// Resuming enters SIMULATING a second time, so spending has to be tied to the launch and not to
// the state. Two units in stock let a second deduction show as 0.
TEST_F(KitCells, TheLaunchTakesOneUnitOnceEvenAcrossAPause) {
  player().GainKit("KIT3", 2);
  player().SetLastKitID(3);
  StartRun();
  ASSERT_NE(dynamic_cast<Bomb*>(run().currentKit()), nullptr);
  run().startSimulate(0.4f);
  Frames(1);
  EXPECT_EQ(player().KitAmount("KIT3"), 1);
  run().pauseGame();
  Frames(1);
  run().resumeGame();
  Frames(1);
  EXPECT_EQ(run().State(), GAMESTATE::SIMULATING);
  EXPECT_EQ(player().KitAmount("KIT3"), 1) << "a resumed flight takes nothing more";
}

// The shown count is the stock less one for the chosen kit. Moving the choice from bomb to missile
// gives the bomb its 2 back and takes the missile from 1 to 0, which brings up the badge.
TEST_F(KitCells, ChoosingAndUnchoosingMovesOnlyTheShownCount) {
  player().GainKit("KIT3", 2);
  player().GainKit("KIT2", 1);
  StartRun();
  KitItem& bomb = Cell("Kit3");
  KitItem& missile = Cell("Kit2");
  bomb.clickItem();
  EXPECT_EQ(bomb.amountLabel->text(), "1");
  missile.clickItem();
  EXPECT_EQ(bomb.amountLabel->text(), "2");
  EXPECT_FALSE(CountShown(missile)) << "its last unit is chosen: the buy badge shows";
  EXPECT_EQ(player().KitAmount("KIT2"), 1);
  EXPECT_EQ(player().KitAmount("KIT3"), 2);
  // Makes sure a cell is recorded before the reload, so that the empty reference afterwards means
  // something.
  ASSERT_EQ(KitItem::previousItem().get(), &missile);
  engine::SceneManager::LoadScene("gameplay");
  Frames(3);
  EXPECT_EQ(KitItem::previousItem().get(), nullptr) << "the chosen cell went with its scene";
}

TEST_F(KitCells, AnEmptyCellOffersTheBoosterAndAShortfallOpensTheCoinShop) {
  // Registered before the run starts, so that the tap on an empty cell has a popup to open.
  RegisterBoosterPopup();
  StartRun();
  Cell("Kit1").clickItem();
  Frames(1);
  BuyBooster_DataLoad* booster = BuyBooster_DataLoad::instance();
  ASSERT_NE(booster, nullptr);
  EXPECT_TRUE(booster->gameObject().activeSelf());
  EXPECT_TRUE(booster->isIngameShop);
  ShopCoinUI& shop = *ServiceSlot<ShopCoinUI>::registered();
  EXPECT_TRUE(shop.shopOpenBtn->activeSelf());
  player().SetCoin(0);
  // With no coins the purchase is refused and the coin shop opens in its place. The stock stays at
  // 0.
  EXPECT_FALSE(booster->Buy(1));
  Frames(1);
  EXPECT_TRUE(shop.panelShopCoin->gameObject().activeSelf());
  EXPECT_EQ(player().KitAmount("KIT1"), 0);

  player().SetCoin(10000);
  // Taken from the cell's own price, so the check holds whatever the catalogue charges.
  const int cost = KitItem::Cost(Cell("Kit1").price, 1);
  EXPECT_TRUE(booster->Buy(1));
  EXPECT_EQ(player().Coin(), 10000 - cost);
  EXPECT_EQ(player().KitAmount("KIT1"), 1);
  // The same cell switches from the badge to a count of 1 with no reload and no frame in between.
  EXPECT_TRUE(CountShown(Cell("Kit1")));
  EXPECT_EQ(Cell("Kit1").amountLabel->text(), "1");
}

TEST_F(KitCells, APickerPurchaseShortOfCoinsOpensTheCoinShopWithItsToast) {
  player().SetCoin(0);
  StartRun();
  run().selectDolls();
  // Finds a doll that coins could buy: it has a price, is not owned and is not given as a reward.
  // Another kind of cell would not test the shortage of coins.
  Recycled_ShopItemUI* locked = nullptr;
  for (Recycled_ShopItemUI* cell : Recycled_IngameShopUI::Instance()->CellsOf(SHOP_TYPE::DOLL))
    if (cell->price > 0 && !player().hasShopItem(cell->itemString, cell->id) &&
        !reward_only::SourceOf(cell->itemString)) {
      locked = cell;
      break;
    }
  ASSERT_NE(locked, nullptr);
  locked->clickItem(1);
  Frames(1);
  EXPECT_EQ(NoticePanel::Instance().noticeTxt->text, "Not enough coin, get more coin here");
  EXPECT_TRUE(ServiceSlot<ShopCoinUI>::registered()->panelShopCoin->gameObject().activeSelf());
  EXPECT_FALSE(player().hasShopItem(locked->itemString, locked->id));
}

}  // namespace
