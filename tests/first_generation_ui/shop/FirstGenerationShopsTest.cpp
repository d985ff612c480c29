/*
 * Drives a menu shop, a picker inside a run and a single inventory cell against the shared
 * catalogue and the saved coins. The menu shop and the lone cell are built node by node in their
 * fixtures, while the picker comes with the scene that StartRun loads. Tests of buying set the
 * balance first, open a category, tap a cell, then read back the coins, the ownership record and
 * the look of the cell. Closing a shop changes its panels at once, but its cells are counted after
 * a further frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/scenes/PersistentServices.h"
#include "content/screens/first_generation/FirstGenerationShopCell.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "first_generation_ui/kit/KitGrid.h"
#include "first_generation_ui/shop/IngameShopUI.h"
#include "first_generation_ui/shop/Inventory_ItemUI.h"
#include "first_generation_ui/shop/MenuShopUI.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/save/PlayerPersistentData.h"
#include "gameplay/props/Level.h"
#include "gameplay/props/PropPlacer.h"
#include "gameplay/run/GameController.h"
#include "tests/support/EngineTest.h"
#include "tests/support/game/RunScreenTest.h"

namespace {

// The menu's earlier shop on a bare canvas node, with the scene's cell template.
class MenuShopTest : public testing_support::EngineTest {
 protected:
  // The services come first because the tests read the catalogue and the store through their
  // instances. Every reference of the shop is assigned before the one frame at the end, so
  // whatever the shop does in that frame finds its grid, template, panels and buttons in place.
  MenuShopTest() {
    EnsurePersistentServices();
    engine::GameObject& root = *engine::GameObject::Create("MenuShop");
    engine::RectTransform& grid = engine::RectTransform::Create("Grid", &root.transform());
    grid.gameObject().AddComponent<KitGrid>();
    menu_ = engine::GameObject::Create("MenuPanel");
    dialog_ = engine::GameObject::Create("ShopDialog");
    for (int i = 0; i < 4; ++i) {
      engine::GameObject& button = *engine::GameObject::Create("Category");
      // The order matters: the tests reach these nodes by index, so "On" has to stay child 1 and
      // "Off" child 2.
      for (const char* child : {"Icon", "On", "Off"})
        engine::GameObject::Create(child, &button.transform());
      buttons_.push_back(&button);
    }
    shop_ = &root.AddComponent<MenuShopUI>();
    shop_->grid = &grid.gameObject();
    shop_->shopItemUIPrefab = first_generation_shop_cell::Prefab<ShopItemMenu>();
    shop_->menuPanel = menu_;
    shop_->shopdialog = dialog_;
    for (engine::GameObject* button : buttons_) shop_->buttonsCategory.push_back(button);
    Frames(1);
  }

  PlayerPersistentData& player() const { return *PlayerPersistentData::instance(); }
  // Gives null when no cell carries the id, which is how a test shows that an item was left out.
  // Look the cell up again after a category change, since the cells of the earlier category go
  // away.
  ShopItemMenu* CellOf(int id) const {
    for (ShopItemMenu* cell : shop_->Cells())
      if (cell->id == id) return cell;
    return nullptr;
  }

  MenuShopUI* shop_ = nullptr;
  engine::GameObject* menu_ = nullptr;
  engine::GameObject* dialog_ = nullptr;
  std::vector<engine::GameObject*> buttons_;
};

// The expected ids are worked out from the catalogue in pool order, so the test follows changes to
// the dolls or their prices and also fails if the cells come out in another order.
TEST_F(MenuShopTest, AnItemPricedZeroGetsNoCellAndTheCategoryButtonShowsItsChoice) {
  shop_->ShowShopChar();
  const std::vector<ItemTemplate>& dolls = GameData::instance()->dollPoolPrefab;
  std::vector<int> expected;
  for (const ItemTemplate& doll : dolls)
    if (doll.price != 0) expected.push_back(doll.id);
  std::vector<int> ids;
  for (const ShopItemMenu* cell : shop_->Cells()) ids.push_back(cell->id);
  EXPECT_EQ(ids, expected);
  EXPECT_EQ(CellOf(0), nullptr) << "the free first doll";
  EXPECT_FALSE(menu_->activeSelf());
  EXPECT_TRUE(dialog_->activeSelf());
  // For the chosen category child 1 ("On") shows and child 2 ("Off") hides; button 1 stands for a
  // category that was not chosen and has them the other way round.
  EXPECT_TRUE(buttons_[0]->transform().GetChild(1)->gameObject().activeSelf());
  EXPECT_FALSE(buttons_[0]->transform().GetChild(2)->gameObject().activeSelf());
  EXPECT_FALSE(buttons_[1]->transform().GetChild(1)->gameObject().activeSelf());
  EXPECT_TRUE(buttons_[1]->transform().GetChild(2)->gameObject().activeSelf());

  // The category changes without hide() in between, so the doll cells are still there when the
  // vehicles are asked for. An exact match with the pool size leaves room neither for a leftover
  // doll nor for a skipped vehicle.
  shop_->ShowShopVehicle();
  Frames(1);
  EXPECT_EQ(shop_->Cells().size(), GameData::instance()->vehiclePoolPrefab.size())
      << "the doll cells went";
  shop_->hide();
  Frames(1);
  EXPECT_TRUE(shop_->Cells().empty());
  EXPECT_TRUE(menu_->activeSelf());
}

// The colour and the purchase use different comparisons: green needs more coins than the price,
// buying needs at least the price. A balance equal to the price is the one value that tells them
// apart.
TEST_F(MenuShopTest, CoinsEqualToThePriceShowGreyAndStillBuyOnceEvenWhenUnlockRepeats) {
  // The result is dereferenced unchecked, so the doll pool must hold an item with id 1.
  const ItemTemplate& doll = *FindItem(GameData::instance()->dollPoolPrefab, 1);
  player().SetCoin(doll.price);
  shop_->ShowShopChar();
  ShopItemMenu* cell = CellOf(1);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->sprPrice->spriteName(), "btn_xam") << "green only while the coins exceed it";
  EXPECT_TRUE(cell->locker->activeSelf());
  EXPECT_EQ(cell->labelPrice->text, std::to_string(doll.price));

  cell->clickItem();
  EXPECT_EQ(player().Coin(), 0);
  EXPECT_TRUE(player().hasShopItem("DOLL1", 1));
  EXPECT_FALSE(cell->locker->activeSelf());

  // A full purse makes a second charge visible; with the 0 coins left by the purchase it could not
  // be told from a refusal. Both ways in are tried, unlock() on the shop and another tap on the
  // cell.
  player().SetCoin(5000);
  shop_->unlock();
  cell->clickItem();
  EXPECT_EQ(player().Coin(), 5000) << "an owned item is not charged again";
  EXPECT_EQ(cell->sprPrice->spriteName(), "btn_xanh") << "the coin change reached the cell";
}

// Relies on prop 0 costing more than 10 coins. The balance, the ownership record and the lock are
// checked separately, because a refused purchase must leave all three as they were.
TEST_F(MenuShopTest, TooFewCoinsBuyNothing) {
  player().SetCoin(10);
  shop_->ShowShopProp();
  ShopItemMenu* cell = CellOf(0);
  ASSERT_NE(cell, nullptr);
  cell->clickItem();
  EXPECT_EQ(player().Coin(), 10);
  EXPECT_FALSE(player().hasShopItem("PROP0", 0));
  EXPECT_TRUE(cell->locker->activeSelf());
}

// The run's earlier picker, in the scene "first-generation-run".
class IngameShopTest : public RunScreenTest {
 protected:
  // Looks the picker up by name on each call and dereferences it at once, so call this, and the
  // helpers built on it, after StartRun has loaded the scene.
  static IngameShopUI& Picker() {
    return *engine::GameObject::Find("IngameShopUI")->GetComponent<IngameShopUI>();
  }
  // Keeps the order of the cells on screen, so comparing with a list also checks where the "none"
  // cell (id -1) stands.
  static std::vector<int> Ids() {
    std::vector<int> ids;
    for (const ShopItemUI* cell : Picker().Cells()) ids.push_back(cell->id);
    return ids;
  }
  static ShopItemUI* CellOf(int id) {
    for (ShopItemUI* cell : Picker().Cells())
      if (cell->id == id) return cell;
    return nullptr;
  }
};

// The last doll is hidden in the catalogue before the picker opens, yet it stays in the expected
// list. That list holds no -1 either, so one comparison covers both halves of the name.
TEST_F(IngameShopTest, DollsHaveNoNoneCellAndEveryPoolEntryHiddenOnesToo) {
  StartRun(0, "first-generation-run");
  GameData& data = *GameData::instance();
  data.dollPoolPrefab.back().isHide = true;
  run().selectDolls();
  std::vector<int> expected;
  for (const ItemTemplate& doll : data.dollPoolPrefab) expected.push_back(doll.id);
  EXPECT_EQ(Ids(), expected);
  EXPECT_EQ(Picker().lbBanner->text(), "Select doll");

  // No frame runs between the two openings, so Cells() must already describe the vehicles alone
  // when selectVehicles returns. The extra one in the count is the "none" cell.
  run().selectVehicles();
  ASSERT_FALSE(Ids().empty());
  EXPECT_EQ(Ids().front(), -1) << "vehicles lead with none";
  EXPECT_EQ(Ids().size(), data.vehiclePoolPrefab.size() + 1) << "rebuilt, not added to";
}

// With 0 coins, choosing "none" cannot depend on a purchase. The slot is filled directly through
// placeProp, which bypasses the picker and its prices, so there is something to take away.
TEST_F(IngameShopTest, ATapOnThePropsNoneCellEmptiesTheSlot) {
  player().SetCoin(0);
  StartRun(0, "first-generation-run");
  Level* level = run().currentLevel();
  ASSERT_TRUE(level && level->hasPlacers());
  PropPlacer& slot = *level->placers.front();
  run().placeProp(0, slot);
  ASSERT_TRUE(slot.currentProp);

  // Choosing the slot opens the picker and records which placer it is working for; the later tap
  // has to act on that same slot.
  slot.Choose();
  ASSERT_TRUE(Picker().dialog->activeSelf());
  EXPECT_EQ(Picker().placerProccessing.get(), &slot);
  ShopItemUI* none = CellOf(-1);
  ASSERT_NE(none, nullptr);
  EXPECT_EQ(Picker().Cells().front(), none);
  EXPECT_FALSE(none->locker->activeSelf());
  // The prop and the dialog are gone as soon as the tap returns, while the cells are checked after
  // one more frame.
  none->clickItem();
  EXPECT_FALSE(slot.currentProp) << "placeProp(-1, slot)";
  EXPECT_FALSE(Picker().dialog->activeSelf());
  Frames(1);
  EXPECT_TRUE(Picker().Cells().empty()) << "the cells go when the picker closes";
}

// The first tap takes 1000 coins down to 600, so vehicle 0 has to cost 400. The dialog closes on
// the second tap, which applies the vehicle.
TEST_F(IngameShopTest, ALockedItemIsBoughtOnATapAndAppliedOnTheNext) {
  player().SetCoin(1000);
  StartRun(0, "first-generation-run");
  run().selectVehicles();
  ShopItemUI* cart = CellOf(0);
  ASSERT_NE(cart, nullptr);
  cart->clickItem();
  EXPECT_EQ(player().Coin(), 600);
  EXPECT_TRUE(player().hasShopItem("VEHICLE0", 0));
  EXPECT_EQ(run().spawner.lastVehicleID, -1) << "bought, not applied";
  // Repeats the purchase while 600 coins would still pay for another 400, so an unchanged balance
  // shows that ownership stopped it and not a lack of coins.
  Picker().unlock();
  EXPECT_EQ(player().Coin(), 600) << "a repeated unlock charges once";
  cart->clickItem();
  EXPECT_EQ(run().spawner.lastVehicleID, 0);
  EXPECT_FALSE(Picker().dialog->activeSelf());
}

// The earlier inventory cell, on its own.
class InventoryCellTest : public testing_support::EngineTest {
 protected:
  // The source label and the price background are not handed to the cell as fields. It has to
  // reach them from sprPrice, as a child and as the parent, so this nesting is part of what the
  // tests rely on.
  InventoryCellTest() {
    EnsurePersistentServices();
    engine::GameObject& root = *engine::GameObject::Create("Cell");
    cell_ = &root.AddComponent<Inventory_ItemUI>();
    auto text = [&root](const char* name) {
      return &engine::GameObject::Create(name, &root.transform())->AddComponent<engine::Text>();
    };
    engine::GameObject& background = *engine::GameObject::Create("PriceBg", &root.transform());
    auto& backgroundImage = background.AddComponent<engine::Image>();
    engine::GameObject& price = *engine::GameObject::Create("Price", &background.transform());
    cell_->sprPrice = &price.AddComponent<engine::Image>();
    engine::GameObject::Create("Coin", &price.transform());
    source_ =
        &engine::GameObject::Create("Source", &price.transform())->AddComponent<engine::Text>();
    // Starts hidden, so that finding it active later proves setItem switched it on.
    source_->gameObject().SetActive(false);
    cell_->labelPrice = text("LabelPrice");
    cell_->labelName = text("LabelName");
    cell_->sprItem =
        &engine::GameObject::Create("Icon", &root.transform())->AddComponent<engine::Image>();
    cell_->lockItem = engine::GameObject::Create("Lock", &root.transform());
    cell_->selectBtn = engine::GameObject::Create("Select", &root.transform());
    background_ = &backgroundImage;
    Frames(1);
  }

  Inventory_ItemUI* cell_ = nullptr;
  engine::Text* source_ = nullptr;
  engine::Image* background_ = nullptr;
};

// The balance of 100000 covers the price of 2000 many times over, so the grey colour, the hidden
// price and the missing select button come from the item being reward-only.
TEST_F(InventoryCellTest, ARewardOnlyItemNamesItsSourceInsteadOfAPrice) {
  PlayerPersistentData::instance()->SetCoin(100000);
  cell_->setItem(5, "Doll five", 2000, SHOP_TYPE::DOLL);
  EXPECT_EQ(cell_->itemString, "DOLL5");
  EXPECT_EQ(cell_->sprName, "doll");
  EXPECT_TRUE(cell_->lockItem->activeSelf());
  EXPECT_TRUE(source_->gameObject().activeSelf());
  EXPECT_EQ(source_->text, "DAILY REWARD");
  EXPECT_FALSE(cell_->labelPrice->gameObject().activeSelf());
  EXPECT_FALSE(cell_->selectBtn->activeSelf());
  // With raycasts off, the price background no longer takes taps, so there is nothing to press to
  // buy the item.
  EXPECT_FALSE(background_->raycastTarget);
  EXPECT_EQ(cell_->labelPrice->color, Inventory_ItemUI::kGrey);
  EXPECT_NE(cell_->icon, nullptr);
}

// Checks both sides of the limit for a price of 300: 300 coins give grey, 301 give the original
// colour. setItem is called again after the balance changes, so the colour is read from a fresh
// fill of the cell.
TEST_F(InventoryCellTest, ThePriceIsGreenOnlyWhileTheCoinsExceedIt) {
  PlayerPersistentData::instance()->SetCoin(300);
  cell_->setItem(1, "Doll one", 300, SHOP_TYPE::DOLL);
  EXPECT_TRUE(cell_->labelPrice->gameObject().activeSelf());
  EXPECT_EQ(cell_->labelPrice->text, "300");
  EXPECT_EQ(cell_->labelPrice->color, Inventory_ItemUI::kGrey);
  PlayerPersistentData::instance()->SetCoin(301);
  cell_->setItem(1, "Doll one", 300, SHOP_TYPE::DOLL);
  EXPECT_EQ(cell_->labelPrice->color, cell_->originalColor);

  // Id -1 stands for "none", which must show no lock although nobody has bought it.
  cell_->setItem(-1, "None", 0, SHOP_TYPE::VEHICLE);
  EXPECT_FALSE(cell_->lockItem->activeSelf());
}

}  // namespace
