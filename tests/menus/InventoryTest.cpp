/*
 * Plays the inventory through its tabs, its list cells and its purchase popup, and checks what
 * ends up in the store. Taps go through the click handler on the list's content object, where the
 * part of a cell that was hit decides between trying an item on and buying it. Tests that need
 * exact prices replace a catalogue pool after the menu has opened and then press the tab, because
 * pressing it builds the cells from the pool. Item ownership and ad counts are kept under a key
 * made of kind and id, such as VEHICLE7.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/TextLanguage.h"
#include "foundation/lists/Recycled_ShopItemUI.h"
#include "foundation/screens/UIScene.h"
#include "gameplay/preview/TryOnItemController.h"
#include "menus/inventory/InventoryUi.h"
#include "menus/inventory/Inventory_GridItemEvent.h"
#include "menus/inventory/PurchasePopUp_DataLoad.h"
#include "tests/support/game/MenuTest.h"

namespace {

// Builds a catalogue entry with only the fields these tests depend on. With `ads` left at 0 the
// item has no number of ads that unlocks it.
ItemTemplate Item(SHOP_TYPE kind, int id, int price, bool hidden = false, int ads = 0) {
  ItemTemplate item;
  item.kind = kind;
  item.id = id;
  item.price = price;
  item.isHide = hidden;
  item.totalWatchToUnlock = ads;
  item.itemName = "Item " + std::to_string(id);
  return item;
}

// Finds cells by id or by list order and taps them through the list's own handler.
class InventoryTest : public MenuTest {
 protected:
  InventoryUi& inventory() const { return *InventoryUi::Instance(); }
  // The cells of the list, in list order (those on their way out left aside).
  std::vector<Recycled_ShopItemUI*> Cells() const {
    // A tab press can leave the previous cells in the list until the frame ends. Skipping those
    // lets a test read the new list straight after the press.
    std::vector<Recycled_ShopItemUI*> cells;
    const engine::Transform& list = *inventory().contentRect();
    for (int i = 0; i < list.childCount(); ++i)
      if (engine::GameObject& object = list.GetChild(i)->gameObject(); !object.pendingDestroy())
        if (auto* cell = object.GetComponent<Recycled_ShopItemUI>()) cells.push_back(cell);
    return cells;
  }
  std::vector<int> CellIds() const {
    std::vector<int> ids;
    for (const Recycled_ShopItemUI* cell : Cells()) ids.push_back(cell->id);
    return ids;
  }
  Recycled_ShopItemUI& Cell(int id) const {
    for (Recycled_ShopItemUI* cell : Cells())
      if (cell->id == id) return *cell;
    // The function has to return a reference, so an unknown id records a failure and yields the
    // first cell. The list must therefore hold at least one cell.
    ADD_FAILURE() << "no cell " << id;
    return *Cells().front();
  }
  Inventory_GridItemEvent& taps() const {
    return *inventory().contentRect()->gameObject().GetComponent<Inventory_GridItemEvent>();
  }
  PurchasePopUp_DataLoad& purchase() const { return *taps().dataLoad; }
  // A tap on `object` through the list's click handler.
  void Tap(engine::GameObject& object) const {
    // The handler works from the object the pointer hit, so passing a cell or its price group
    // selects a different action.
    engine::PointerEventData data;
    data.pointerCurrentRaycast.gameObject = &object;
    taps().OnPointerDown(data);
    taps().OnPointerClick(data);
  }
  static engine::GameObject& PriceOf(Recycled_ShopItemUI& cell) {
    return cell.transform().FindDeep("PriceGroup")->gameObject();
  }
};

TEST_F(InventoryTest, TabsListTheirPoolByPriceWithTheNoneCellFirst) {
  OpenMenu();
  // Doll 2 is hidden and left out, and doll 0 has no cell of its own because the none cell with id
  // -1 stands for it. The others follow by price: 3 at 100, 4 at 300 and 1 at 500.
  catalogue().dollPoolPrefab = {Item(SHOP_TYPE::DOLL, 0, 0), Item(SHOP_TYPE::DOLL, 1, 500),
                                Item(SHOP_TYPE::DOLL, 2, 100, true), Item(SHOP_TYPE::DOLL, 3, 100),
                                Item(SHOP_TYPE::DOLL, 4, 300)};
  // Vehicle 0 does get a cell beside the none cell, and at 900 it comes after vehicle 1 at 200.
  catalogue().vehiclePoolPrefab = {Item(SHOP_TYPE::VEHICLE, 0, 900),
                                   Item(SHOP_TYPE::VEHICLE, 1, 200)};
  // Props have no none cell, so the list starts with the cheapest one.
  catalogue().propPoolPrefab = {Item(SHOP_TYPE::PROP, 0, 40), Item(SHOP_TYPE::PROP, 1, 20)};
  struct Case {
    void (InventoryUi::*press)();
    std::vector<int> ids;
  };
  const Case cases[] = {{&InventoryUi::PressedDoll, {-1, 3, 4, 1}},
                        {&InventoryUi::PressedVehicle, {-1, 1, 0}},
                        {&InventoryUi::PressedProp, {1, 0}}};
  for (const Case& c : cases) {
    (inventory().*c.press)();
    EXPECT_EQ(CellIds(), c.ids);
    // Ends the frame so that the replaced cells are gone before the next tab builds its own.
    Frames(1, 0.02f);
  }
  inventory().PressedDoll();
  const Recycled_ShopItemUI& none = *Cells().front();
  EXPECT_EQ(none.labelName->text, engine::TextLanguage::Translate("none"));
  EXPECT_TRUE(none.selectedText->activeSelf()) << "doll 0 is the stored choice";
  EXPECT_FALSE(Cell(3).selectedText->activeSelf());
}

TEST_F(InventoryTest, ThePurchasePopupFitsThePictureAndAConfirmChargesOnce) {
  store().SetCoin(100000);
  OpenMenu();
  inventory().EnterInventory();
  Frames(1, 0.02f);
  // The third cell belongs to whatever the catalogue holds, so the assert first makes sure that
  // this item is still for sale.
  Recycled_ShopItemUI& cell = *Cells()[2];
  ASSERT_FALSE(store().hasShopItem(cell.itemString, cell.id));
  const int price = cell.price;
  // The tap lands on the price group and not on the cell, which is what opens the purchase popup.
  Tap(PriceOf(cell));
  Frames(1, 0.02f);
  ASSERT_TRUE(taps().purchasePopUp->gameObject().activeSelf());
  EXPECT_EQ(purchase().priceLabel->text, std::to_string(price));
  const engine::Image& image = *purchase().itemImage;
  // The visible size is the rectangle multiplied by the scale, so neither of the two alone says
  // whether the picture fits.
  const glm::vec2 shown =
      image.rectTransform().sizeDelta() * glm::vec2(image.transform().localScale());
  EXPECT_LE(shown.x, PurchasePopUp_DataLoad::kImageWidth + 0.01f);
  EXPECT_LE(shown.y, PurchasePopUp_DataLoad::kImageHeight + 0.01f);
  // At least one side has to reach its limit, which rules out a picture that fits merely because
  // it was drawn too small.
  EXPECT_TRUE(std::abs(shown.x - PurchasePopUp_DataLoad::kImageWidth) < 0.01f ||
              std::abs(shown.y - PurchasePopUp_DataLoad::kImageHeight) < 0.01f);

  // The first confirm pays, stores the item, removes the lock and tries the doll on. The second
  // finds the item owned and returns false without charging.
  EXPECT_TRUE(purchase().Unlock());
  EXPECT_FALSE(purchase().Unlock()) << "a second confirm buys nothing";
  EXPECT_EQ(store().Coin(), 100000 - price);
  EXPECT_TRUE(store().hasShopItem(cell.itemString, cell.id));
  EXPECT_FALSE(cell.locker->activeSelf());
  EXPECT_EQ(store().LastDollID(), cell.id) << "a bought doll is tried on";
  // 30 frames of 0.02 s give the popup 0.6 s to close.
  Frames(30, 0.02f);
  EXPECT_FALSE(taps().purchasePopUp->gameObject().activeSelf());

  // An item owned already is never charged again.
  purchase().IngameShopDialog(cell);
  EXPECT_FALSE(purchase().Unlock());
  EXPECT_EQ(store().Coin(), 100000 - price);
}

TEST_F(InventoryTest, APriceTheCoinsDoNotCoverSendsToTheCoinTab) {
  store().SetCoin(0);
  OpenMenu();
  inventory().EnterInventory();
  inventory().PressedVehicle();
  Frames(1, 0.02f);
  // With no coins, a vehicle with any price above zero is out of reach, so the tap leads to the
  // coin tab and the popup stays closed.
  Tap(PriceOf(Cell(2)));
  Frames(1, 0.02f);
  EXPECT_EQ(toast(), "Not enough coin, get more coin here");
  EXPECT_EQ(inventory().currShop, SHOP_TYPE::COIN);
  EXPECT_FALSE(taps().purchasePopUp->gameObject().activeSelf());
}

TEST_F(InventoryTest, AdsUnlockAnItemOnTheCountItNeedsEvenWhenItsCellIsGone) {
  OpenMenu();
  // Item 7 needs three ads. The first two only move the label, and the third removes the lock and
  // stores the item.
  catalogue().vehiclePoolPrefab = {Item(SHOP_TYPE::VEHICLE, 7, 900, false, 3)};
  inventory().PressedVehicle();
  Recycled_ShopItemUI& cell = Cell(7);
  EXPECT_TRUE(cell.watchAdsBtn->activeSelf());
  // The handle tells whether its cell still exists, which matters because an ad can finish after
  // the list has changed.
  const engine::Ref<Recycled_ShopItemUI> handle = cell;
  for (const char* shown : {"1/3", "2/3"}) {
    Inventory_GridItemEvent::CountWatchedAd(cell.itemString, cell.totalWatchAds, handle);
    EXPECT_EQ(cell.labelWatchAds->text, shown);
    EXPECT_TRUE(cell.locker->activeSelf());
  }
  Inventory_GridItemEvent::CountWatchedAd(cell.itemString, cell.totalWatchAds, handle);
  EXPECT_FALSE(cell.locker->activeSelf());
  EXPECT_TRUE(store().hasShopItem("VEHICLE7", 7));

  // A completion after the list was rebuilt counts by the key alone.
  catalogue().vehiclePoolPrefab = {Item(SHOP_TYPE::VEHICLE, 8, 900, false, 1)};
  inventory().PressedVehicle();
  const engine::Ref<Recycled_ShopItemUI> gone = Cell(8);
  inventory().PressedProp();
  Frames(1, 0.02f);
  // Switching to the props and ending the frame destroys the cell. The assert makes sure the
  // handle is empty, since otherwise the next call would not exercise the case.
  ASSERT_FALSE(gone);
  // The key and the required number are passed in by value of the item and not read from the cell,
  // so one ad out of one still unlocks vehicle 8.
  Inventory_GridItemEvent::CountWatchedAd("VEHICLE8", 1, gone);
  EXPECT_EQ(store().getTotalWatched("VEHICLE8"), 1);
  EXPECT_TRUE(store().hasShopItem("VEHICLE8", 8));
}

TEST_F(InventoryTest, TryingAnOwnedItemOnMakesItTheChoiceExceptAVehicleUnderTheTicket) {
  store().unlockItem("DOLL3");
  // Stores vehicle 1 as the choice beforehand, so a later write of -1 would be noticed.
  store().SetLastVehicleID(1);
  store().SetUsingTicket(true);
  // The ticket gets its start time from the current clock, and the assert confirms that it counts
  // as running before the menu opens.
  store().SetTicketTriggeredTime(LocalDateTime::FromTimePoint(LocalClock::Now()));
  ASSERT_TRUE(store().isUsingTicket());
  OpenMenu();
  inventory().EnterInventory();
  Frames(1, 0.02f);
  Tap(Cell(3).gameObject());
  Frames(1, 0.02f);
  // A tap on an owned doll's cell both tries it on and stores it as the choice, even while the
  // ticket runs.
  EXPECT_EQ(store().LastDollID(), 3);
  EXPECT_TRUE(Cell(3).selectedText->activeSelf());
  ASSERT_NE(TryOnItemController::Instance()->currentDoll(), nullptr);

  inventory().PressedVehicle();
  Tap(Cell(-1).gameObject());
  // The preview switches to no vehicle, while the store keeps vehicle 1. The two values differ on
  // purpose for as long as the ticket runs.
  EXPECT_EQ(TryOnItemController::Instance()->lastVehicleID, -1);
  EXPECT_EQ(store().LastVehicleID(), 1) << "not stored while the ticket runs";
}

}  // namespace
