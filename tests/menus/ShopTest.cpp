/*
 * Checks the menu's shop from the price rule up to whole purchases: what a kit costs, how the
 * inventory's tabs swap, and how coins and completed ads turn into stock. A test opens the menu
 * first, since the inventory, the booster and the coin shop are reached through instances that
 * exist from then on. Kit cells are looked up by name once the kit tab has been pressed. A
 * purchase or reward is then checked in the store and, where it shows, on the cell, in the toast
 * or in the logged events.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/platform/DesktopAnalytics.h"
#include "engine/prefs/PlayerPrefs.h"
#include "foundation/lists/KitItem.h"
#include "foundation/screens/UIScene.h"
#include "foundation/widgets/TextLabel.h"
#include "foundation/wiring/CoinShopDoor.h"
#include "foundation/wiring/Seam.h"
#include "foundation/wiring/ServiceSlot.h"
#include "menus/inventory/InventoryUi.h"
#include "menus/shop/BuyBooster_DataLoad.h"
#include "menus/shop/KitShop.h"
#include "menus/shop/ShopCoinUI.h"
#include "menus/shop/ShopPurchaseItem.h"
#include "tests/support/game/MenuTest.h"

namespace {

// The total is rounded, not the unit price: 333.5 * 2 is exactly 667, while rounding first would
// give 334 * 2 = 668. A half goes to the even neighbour, so 666.5 becomes 666, 1.5 becomes 2 and
// 2.5 also becomes 2. A total too large for an int stops at the largest int.
TEST(KitCostTest, OneRoundingRuleHalvesToEven) {
  struct Case {
    float price;
    int amount;
    int cost;
  };
  const Case cases[] = {{333.5f, 2, 667}, {333.25f, 2, 666},     {150.0f, 3, 450},
                        {0.5f, 1, 0},     {1.5f, 1, 2},          {2.5f, 1, 2},
                        {0.0f, 5, 0},     {1e10f, 1, 2147483647}};
  for (const Case& c : cases) EXPECT_EQ(KitItem::Cost(c.price, c.amount), c.cost) << c.price;
}

class ShopTest : public MenuTest {
 protected:
  InventoryUi& inventory() const { return *InventoryUi::Instance(); }
  // A reference that is unset or whose object is gone counts as not shown. The answer concerns the
  // object's own flag and not whether a parent is hidden.
  static bool Shown(const engine::Ref<engine::GameObject>& object) {
    return object && object->activeSelf();
  }
  // The kit cell of the inventory's kit panel for `kitID`.
  static KitItem& KitCell(int kitID) {
    engine::GameObject* object = engine::GameObject::Find("Kit" + std::to_string(kitID));
    EXPECT_NE(object, nullptr);
    return *object->GetComponent<KitItem>();
  }
  BuyBooster_DataLoad& booster() const { return *BuyBooster_DataLoad::instance(); }
};

TEST_F(ShopTest, TheLaunchTimeStockTakeNeverGoesBelowZero) {
  OpenMenu();
  store().GainKit("KIT1", 1);
  // The first call uses up the single kit; the second finds 0 and must not take it to -1.
  KitItem::ConsumeItem("KIT1");
  KitItem::ConsumeItem("KIT1");
  EXPECT_EQ(store().KitAmount("KIT1"), 0);
  // A damaged store's negative stock reads as empty and is left alone.
  engine::PlayerPrefs::SetInt("KIT2", -2);
  KitItem::ConsumeItem("KIT2");
  EXPECT_EQ(store().KitAmount("KIT2"), -2);
  // Kit 2 still has the stock of -2, and -1 is the id of no kit, so neither can be taken on a run.
  EXPECT_FALSE(KitItem::CanCarry(2));
  EXPECT_FALSE(KitItem::CanCarry(-1));
}

TEST_F(ShopTest, TheCoinShopStandsOnThePersistentCanvasAndAnswersTheDoor) {
  OpenMenu();
  ASSERT_NE(ServiceSlot<ShopCoinUI>::registered(), nullptr);
  EXPECT_TRUE(Seam<CoinShopDoor>::current().open());
  ASSERT_NE(InventoryUi::Instance(), nullptr);
  EXPECT_NE(engine::GameObject::Find("Inventory"), nullptr) << "the menu's inventory button";
}

TEST_F(ShopTest, TheFreeOfferPaysFiveThousandCoinsPerCompletedAd) {
  OpenMenu();
  WaitForRewardedAd();
  const ShopCoinUI& shop = *ServiceSlot<ShopCoinUI>::registered();
  engine::Transform* offer = shop.panelShopCoin->transform().FindDeep("FreeCoinOffer");
  ASSERT_NE(offer, nullptr);
  offer->gameObject().GetComponent<ShopPurchaseItem>()->ClickAds();
  // The reward belongs to the completed ad, so the coins are checked after the ad has closed and
  // not after the click.
  CloseAd();
  EXPECT_EQ(store().Coin(), 5000);
}

TEST_F(ShopTest, AShortfallInTheMenuOpensTheInventoryOnItsCoinTabWithTheToast) {
  OpenMenu();
  store().SetCoin(10);
  EXPECT_FALSE(Seam<CoinShopDoor>::current().CheckEnoughCoin(11));
  Frames(1, 0.02f);
  EXPECT_EQ(toast(), "Not enough coin, get more coin here");
  EXPECT_TRUE(inventory().isShown());
  EXPECT_EQ(inventory().currShop, SHOP_TYPE::COIN);
  EXPECT_TRUE(Shown(inventory().dollarShop));
  EXPECT_FALSE(Shown(inventory().shop));
  // Having exactly the price is enough: 10 coins cover 10 but not 11.
  EXPECT_TRUE(Seam<CoinShopDoor>::current().CheckEnoughCoin(10));
  EXPECT_EQ(store().Coin(), 10) << "asking charges nothing";
}

TEST_F(ShopTest, TabsSwapTheirPanelsAndTheHighlightFollows) {
  OpenMenu();
  inventory().EnterCoinInventory();
  Frames(1, 0.02f);
  EXPECT_TRUE(Shown(inventory().dollarShop));
  inventory().PressedDoll();
  EXPECT_FALSE(Shown(inventory().dollarShop));
  EXPECT_TRUE(Shown(inventory().shop));
  EXPECT_TRUE(Shown(inventory().viewArea));
  // The first tab button is the doll tab, and its child "BG1" is the highlight that must go out
  // when another tab is pressed.
  const engine::Transform& dollTab = inventory().ButtonImgs[0]->transform();
  EXPECT_TRUE(dollTab.Find("BG1")->gameObject().activeSelf());
  inventory().PressedKit();
  EXPECT_TRUE(Shown(inventory().KitShop));
  EXPECT_FALSE(Shown(inventory().shop));
  EXPECT_FALSE(dollTab.Find("BG1")->gameObject().activeSelf());
  const SHOP_TYPE highlighted = inventory().prevShop;
  inventory().ShowBtnSelected(SHOP_TYPE::KIT);  // the same tab again: nothing changes
  EXPECT_EQ(inventory().prevShop, highlighted);
  // Dolls and vehicles share the `shop` panel, so pressing the vehicle tab brings back the panel
  // that the doll tab used.
  inventory().PressedVehicle();
  EXPECT_FALSE(Shown(inventory().KitShop));
  EXPECT_TRUE(Shown(inventory().shop));
}

TEST_F(ShopTest, TheBoosterShowsWhatItChargesAndSellsOnlyWhatTheCoinsCover) {
  OpenMenu();
  inventory().EnterInventory();
  inventory().PressedKit();
  Frames(1, 0.02f);
  KitItem& missile = KitCell(2);
  missile.price = 333.25f;
  // The amount must be set before Offer, which works out the shown price from it: 333.25 * 2 =
  // 666.5, rounded to 666.
  booster().amount = 2;
  BuyBooster_DataLoad::Offer(missile);
  EXPECT_EQ(booster().price->text, "666");
  EXPECT_FALSE(booster().isIngameShop);

  // One coin short of the shown 666. If the charge were rounded differently from the label, this
  // limit or the 334 left over further down would be off.
  store().SetCoin(665);
  EXPECT_FALSE(booster().Buy(2));
  Frames(1, 0.02f);
  EXPECT_EQ(store().Coin(), 665);
  EXPECT_EQ(store().KitAmount("KIT2"), 0);
  EXPECT_EQ(toast(), "Not enough coin, get more here");
  EXPECT_EQ(inventory().currShop, SHOP_TYPE::COIN) << "the kit purchase sends to the coins";

  // The offer outlives the refusal: the same booster sells without a new Offer call, and 1000 -
  // 666 leaves 334. The single spend event shows that the refused attempt logged none.
  store().SetCoin(1000);
  EXPECT_TRUE(booster().Buy(2));
  EXPECT_EQ(store().Coin(), 334);
  EXPECT_EQ(store().KitAmount("KIT2"), 2);
  EXPECT_EQ(analytics().Count("spend_virtual_currency"), 1);
  EXPECT_FALSE(missile.locker->activeSelf());
  EXPECT_EQ(missile.amountLabel->text(), "x2");
}

TEST_F(ShopTest, FreeKitsComeThreeFromTheBoosterAndOneFromTheCell) {
  OpenMenu();
  inventory().EnterInventory();
  inventory().PressedKit();
  WaitForRewardedAd();
  KitItem& pinwheel = KitCell(1);
  EXPECT_TRUE(pinwheel.locker->activeSelf());
  BuyBooster_DataLoad::Offer(pinwheel);
  booster().Free();
  CloseAd();
  EXPECT_EQ(store().KitAmount("KIT1"), 3);
  EXPECT_EQ(analytics().Count("watch_get_free_KIT"), 1);
  EXPECT_EQ(pinwheel.amountLabel->text(), "x3");
  WaitForRewardedAd();
  // The cell's own free offer adds one to the three already in stock. It needs an ad of its own,
  // hence the second wait.
  KitShop::WatchForFree(pinwheel);
  CloseAd();
  EXPECT_EQ(store().KitAmount("KIT1"), 4);
  EXPECT_EQ(store().Coin(), 0);
}

}  // namespace
