/*
 * Drives shop cells made from the prefab and checks what they show and what they ask of their
 * host. The fixture brings up the persistent services, a recording host and a separate prefab
 * instance held in a static slot; tests then create their cells under the host. A test fills a
 * cell through one of the two setItem forms, picker or inventory, and reads its labels and
 * objects, or taps it with clickItem and reads the host's lists. Coins, ownership and ads watched
 * live in the shared PlayerPersistentData, which tests set through Store().
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "content/scenes/PersistentServices.h"
#include "content/screens/ShopItemCell.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/lists/ItemIcons.h"
#include "foundation/lists/Recycled_ShopItemUI.h"
#include "foundation/lists/RewardOnlyItems.h"
#include "foundation/save/PlayerPersistentData.h"
#include "foundation/screens/NoticePanel.h"
#include "tests/support/EngineTest.h"

namespace {

// A host that records what the cells ask of it; its own object holds the cells.
class RecordingHost : public ShopItemHost {
 public:
  // One entry per useItem call, in call order, so comparing the whole list also catches an extra
  // call.
  std::vector<std::pair<int, SHOP_TYPE>> used;
  // Holds the item strings of purchase requests. Recording is all the host does with them, so
  // coins and ownership stay as the test set them.
  std::vector<std::string> purchases;

  void useItem(int id, SHOP_TYPE t) override { used.emplace_back(id, t); }
  void showUnlockDiaglog(const std::string& itemString, int /*price*/,
                         Recycled_ShopItemUI& /*cell*/) override {
    purchases.push_back(itemString);
  }
  // The same transform that NewCell passes as parent, so the cells are children of the rect their
  // host reports.
  engine::Transform* contentRect() const override { return &transform(); }
};

class ShopItemCellTest : public testing_support::EngineTest {
 protected:
  // Runs once per test, because GoogleTest builds a new fixture for each. Test_ShopItemUI() is
  // static and outlives a fixture, so it is assigned anew here instead of keeping an earlier
  // test's instance.
  ShopItemCellTest() {
    EnsurePersistentServices();
    host_ = &engine::GameObject::Create("Host")->AddComponent<RecordingHost>();
    engine::GameObject* slots = engine::Instantiate(shop_item_cell::Prefab());
    slots->SetName("Test_ShopItemUI");
    Recycled_ShopItemUI::Test_ShopItemUI() = slots->GetComponent<Recycled_ShopItemUI>();
  }

  // The prefab's root must carry a Recycled_ShopItemUI, since the component is dereferenced
  // without a check.
  Recycled_ShopItemUI& NewCell() {
    engine::GameObject* object = engine::Instantiate(shop_item_cell::Prefab(), &host_->transform());
    return *object->GetComponent<Recycled_ShopItemUI>();
  }
  static PlayerPersistentData& Store() { return *PlayerPersistentData::instance(); }
  static bool Shown(const engine::Ref<engine::GameObject>& object) { return object->activeSelf(); }
  static glm::vec2 IconSize(const Recycled_ShopItemUI& cell) {
    return cell.sprItem->rectTransform().sizeDelta();
  }

  RecordingHost* host_ = nullptr;
};

TEST_F(ShopItemCellTest, SetCoinTextShowsThousandsWithOneDecimal) {
  Recycled_ShopItemUI& cell = NewCell();
  // The short form starts above 1000, not at it: 1000 stays whole and 1001 becomes 1K. The decimal
  // is rounded and dropped when zero, so 12345 gives 12.3K and 2000 gives 2K. Of the two halves,
  // 1.25 goes down to 1.2 and 1.35 goes up to 1.4, so rounding up every half would break the 1250
  // case.
  const std::pair<int, const char*> cases[] = {{0, "0"},       {999, "999"},   {1000, "1000"},
                                               {1001, "1K"},   {1250, "1.2K"}, {1350, "1.4K"},
                                               {1500, "1.5K"}, {2000, "2K"},   {12345, "12.3K"}};
  for (const auto& [price, text] : cases) {
    cell.SetCoinText(price);
    EXPECT_EQ(cell.labelPrice->text, text) << price;
  }
}

TEST_F(ShopItemCellTest, IconsFitThePickersAndTheInventorysBoxes) {
  // Each pair is a picture size and the box it must fit. The tighter side decides: 460 by 230
  // halves to a width of 230, while 100 by 400 takes 0.45 from its height, which becomes 180. A
  // picture with a zero side gets scale 1 instead of a division by zero.
  const std::pair<glm::vec2, glm::vec2> fits[] = {{{256.0f, 256.0f}, item_icons::kPickerBox},
                                                  {{460.0f, 230.0f}, item_icons::kPickerBox},
                                                  {{100.0f, 400.0f}, item_icons::kInventoryBox},
                                                  {{0.0f, 10.0f}, item_icons::kInventoryBox}};
  const float scales[] = {230.0f / 256.0f, 0.5f, 0.45f, 1.0f};
  for (std::size_t i = 0; i < std::size(fits); ++i)
    EXPECT_FLOAT_EQ(item_icons::FitScale(fits[i].first, fits[i].second), scales[i]) << i;

  // The doll icons are 256 pixels square: 230 wide in the picker, 150 in the inventory.
  Recycled_ShopItemUI& picker = NewCell();
  // The picker form of setItem takes id, name, price and type. The inventory form has one more
  // integer before the type, the number of ads, so leaving it out silently picks the other layout.
  picker.setItem(3, "Astronaut", 1500, SHOP_TYPE::DOLL, *host_);
  ASSERT_NE(picker.GetItemSprite(), nullptr);
  EXPECT_FLOAT_EQ(IconSize(picker).x, 230.0f);
  EXPECT_FLOAT_EQ(IconSize(picker).y, 230.0f);
  Recycled_ShopItemUI& inventory = NewCell();
  inventory.setItem(3, "Astronaut", 1500, 0, SHOP_TYPE::DOLL, *host_);
  EXPECT_FLOAT_EQ(IconSize(inventory).x, 150.0f);
  // The fit is applied through sizeDelta, so the local scale stays at 1 and remains free for the
  // special case below.
  EXPECT_FLOAT_EQ(inventory.sprItem->transform().localScale().x, 1.0f);
  // The inventory's none vehicle shows smaller.
  Recycled_ShopItemUI& none = NewCell();
  none.setItem(-1, "none", 0, 0, SHOP_TYPE::VEHICLE, *host_);
  EXPECT_FLOAT_EQ(none.sprItem->transform().localScale().x, 0.73f);
  EXPECT_FALSE(Shown(none.locker));
  // An icon index outside the kind's list keeps the picture shown; with none, none shows.
  Recycled_ShopItemUI& missing = NewCell();
  // This cell is new and has no earlier picture to keep, so the image itself has to be switched
  // off.
  missing.setItem(400, "?", 10, SHOP_TYPE::PROP, *host_);
  EXPECT_EQ(missing.GetItemSprite(), nullptr);
  EXPECT_FALSE(missing.sprItem->enabled());
  // Remember the doll sprite, then reuse the same cell for a prop with id -1, to tell a kept
  // picture from a cleared one.
  const auto doll = picker.GetItemSprite();
  picker.setItem(-1, "none", 0, SHOP_TYPE::PROP, *host_);
  EXPECT_EQ(picker.GetItemSprite(), doll);
  EXPECT_TRUE(picker.sprItem->enabled());
}

TEST_F(ShopItemCellTest, PickerFormShowsLockAndPriceOfALockedItemAndTheOwnedWithout) {
  Recycled_ShopItemUI& locked = NewCell();
  // Doll 2 is not owned in a fresh profile. The item string joins the type's name and the id, and
  // is the key under which ownership is stored.
  locked.setItem(2, "Skater", 600, SHOP_TYPE::DOLL, *host_);
  EXPECT_EQ(locked.itemString, "DOLL2");
  EXPECT_TRUE(Shown(locked.locker));
  EXPECT_FALSE(Shown(locked.selectBtn));
  EXPECT_EQ(locked.labelPrice->text, "600");
  Recycled_ShopItemUI& owned = NewCell();
  // Doll 0 is owned from the start, so no unlock is needed to get the owned look.
  owned.setItem(0, "Rookie", 0, SHOP_TYPE::DOLL, *host_);
  EXPECT_FALSE(Shown(owned.locker));
  EXPECT_TRUE(Shown(owned.selectBtn));
  Recycled_ShopItemUI& noKit = NewCell();
  noKit.setItem(-1, "none", 0, SHOP_TYPE::KIT, *host_);
  // For a kit the string is not simply type and id: id -1 gives KIT0, not KIT-1.
  EXPECT_EQ(noKit.itemString, "KIT0");
  EXPECT_FALSE(Shown(noKit.locker));
}

TEST_F(ShopItemCellTest, ATapAppliesAnOwnedItemAndAsksToBuyALockedOne) {
  // More than the 600 asked below, so lack of coins cannot affect the request to buy.
  Store().SetCoin(5000);
  Recycled_ShopItemUI& owned = NewCell();
  owned.setItem(0, "Rookie", 0, SHOP_TYPE::DOLL, *host_);
  // The argument is the selection slot. Applying an owned item also puts the cell in that slot,
  // which SelectedAt(1) then returns.
  owned.clickItem(1);
  EXPECT_EQ(host_->used, (std::vector<std::pair<int, SHOP_TYPE>>{{0, SHOP_TYPE::DOLL}}));
  EXPECT_EQ(Recycled_ShopItemUI::SelectedAt(1), &owned);
  EXPECT_TRUE(Shown(owned.selectedText));
  EXPECT_FALSE(Shown(owned.selectBtn));

  Recycled_ShopItemUI& locked = NewCell();
  locked.setItem(2, "Skater", 600, SHOP_TYPE::DOLL, *host_);
  locked.clickItem(1);
  // Tapping the locked doll only asks the host. The use list still has its one entry from the
  // owned doll, and slot 1 still points to that cell.
  EXPECT_EQ(host_->purchases, std::vector<std::string>{"DOLL2"});
  EXPECT_EQ(host_->used.size(), 1u);
  EXPECT_EQ(Recycled_ShopItemUI::SelectedAt(1), &owned);
}

TEST_F(ShopItemCellTest, ARewardOnlyItemNamesItsSourceAndIsNeverBought) {
  // Far above the price of 6000, so a refusal below can come only from the item being reward-only.
  Store().SetCoin(100000);
  EXPECT_EQ(reward_only::SourceOf("DOLL11"), "RANKING");
  EXPECT_EQ(reward_only::SourceOf("VEHICLE8"), "CHRISTMAS EVENT");
  EXPECT_FALSE(reward_only::SourceOf("DOLL2"));
  // The source is stored in capitals for the label and lowered for the sentence: DAILY REWARD
  // becomes daily reward.
  EXPECT_EQ(reward_only::ToastText("DAILY REWARD"),
            "You can't purchase this item here. Get it in daily reward!");

  Recycled_ShopItemUI& cell = NewCell();
  cell.setItem(11, "Champion", 6000, SHOP_TYPE::DOLL, *host_);
  EXPECT_FALSE(cell.labelPrice->gameObject().activeSelf());
  // The source label is found by position, as the second child of the price object, so reordering
  // the prefab's children breaks this lookup.
  const engine::Transform* source = cell.sprPrice->transform().GetChild(1);
  EXPECT_TRUE(source->gameObject().activeSelf());
  EXPECT_EQ(source->gameObject().GetComponent<engine::Text>()->text, "RANKING");
  cell.clickItem(1);
  EXPECT_TRUE(host_->purchases.empty());
  EXPECT_EQ(Store().Coin(), 100000);
  EXPECT_EQ(NoticePanel::Instance().noticeTxt->text,
            "You can't purchase this item here. Get it in ranking!");

  // Once won, it is applied like any owned item.
  Store().unlockItem("DOLL11");
  // setItem is not called again, so this tap has to honour an unlock that came after the cell was
  // filled.
  cell.clickItem(1);
  EXPECT_EQ(host_->used, (std::vector<std::pair<int, SHOP_TYPE>>{{11, SHOP_TYPE::DOLL}}));
}

TEST_F(ShopItemCellTest, InventoryFormGlowsWhenAffordableAndShowsAdsWatched) {
  // 700 lies between the two prices used here: it covers 600, so the first cell glows, but not
  // 1200, so the second does not.
  Store().SetCoin(700);
  Store().setTotalWatched("DOLL2", 1);
  Recycled_ShopItemUI& cell = NewCell();
  cell.setItem(2, "Skater", 600, 3, SHOP_TYPE::DOLL, *host_);
  EXPECT_TRUE(cell.effect->gameObject().activeSelf());
  // The 1 is the stored count of ads watched, the 3 is the number passed to setItem.
  EXPECT_EQ(cell.labelWatchAds->text, "1/3");
  EXPECT_EQ(cell.labelPrice->text, "600");
  EXPECT_TRUE(cell.BGlock->gameObject().activeSelf());
  Recycled_ShopItemUI& dear = NewCell();
  dear.setItem(4, "Chef", 1200, 4, SHOP_TYPE::DOLL, *host_);
  EXPECT_FALSE(dear.effect->gameObject().activeSelf());
  cell.unlock();
  EXPECT_FALSE(cell.effect->gameObject().activeSelf());
  EXPECT_FALSE(Shown(cell.locker));
  EXPECT_TRUE(Shown(cell.selectBtn));
}

TEST_F(ShopItemCellTest, SelectionSlotsOutsideTheListAreIgnored) {
  Recycled_ShopItemUI& cell = NewCell();
  // Makes this cell the none item and places it in the selection slots; the first and last, 0 and
  // 9, are checked.
  cell.noneItemSetup();
  EXPECT_EQ(Recycled_ShopItemUI::noneItem().get(), &cell);
  EXPECT_EQ(Recycled_ShopItemUI::SelectedAt(9), &cell);
  // The values just below and just above the valid range 0 to 9, and one far outside it.
  for (const int slot : {-1, 10, 1000}) {
    EXPECT_EQ(Recycled_ShopItemUI::SelectedAt(slot), nullptr);
    cell.ReselectedOnSameProp(slot);
    // For slot -1 the second argument is 0, which is valid. One bad slot must be enough to ignore
    // the call, which the final check on slot 0 confirms.
    Recycled_ShopItemUI::ReselectedOnAnotherProp(slot, slot + 1);
  }
  EXPECT_EQ(Recycled_ShopItemUI::SelectedAt(0), &cell);
}

}  // namespace
