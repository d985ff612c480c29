/*
 * Exercises the picker for vehicles, dolls and props that opens over a run being set up. The
 * controller or a prop slot opens the pane with the grid of one kind; a tap on a locked cell buys
 * it, and a tap on an owned cell applies it and closes the pane. Grids are kept between openings,
 * so several tests compare object identity to tell a reused grid from a rebuilt one. The last two
 * tests go through the canvas with a scripted pointer instead of calling the cells directly.
 * Closing takes time, hence the 30 frames after hide.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerSource.h"
#include "engine/ui/RectTransform.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/lists/Recycled_ShopItemUI.h"
#include "foundation/save/PlayerPersistentData.h"
#include "foundation/screens/NoticePanel.h"
#include "gameplay/props/Level.h"
#include "gameplay/props/PropPlacer.h"
#include "gameplay/run/GameController.h"
#include "gameplay/screens/Recycled_IngameShopUI.h"
#include "gameplay/screens/Recycled_PowerBar.h"
#include "gameplay/vehicles/Vehicle.h"
#include "menus/pager/ScrollEvent.h"
#include "tests/support/game/RunScreenTest.h"
#include "tests/support/game/TutorialDone.h"

namespace {

class ItemPickerTest : public RunScreenTest {
 protected:
  // The shopping cart builds a bare vehicle while the catalogue has no template for it.
  ItemPickerTest() {
    StoreTutorialDone(player());
    ItemTemplate& cart = GameData::instance()->vehiclePoolPrefab.front();
    if (!cart.prefab)
      cart.prefab = {"Cart", [](engine::GameObject& root) { root.AddComponent<Vehicle>(); }};
  }

  // Dereferences the instance without a check, so a run has to be started first.
  static Recycled_IngameShopUI& Picker() { return *Recycled_IngameShopUI::Instance(); }
  static bool PaneOpen() { return Picker().ingameShopPane->gameObject().activeSelf(); }
  // Gives nullptr when the kind has no cell with that id, as for a hidden doll. The id -1 finds
  // the none cell.
  static Recycled_ShopItemUI* CellOf(SHOP_TYPE kind, int id) {
    for (Recycled_ShopItemUI* cell : Picker().CellsOf(kind))
      if (cell->id == id) return cell;
    return nullptr;
  }
  // Keeps the order of the cells, which the tests use to check what comes first.
  static std::vector<int> Ids(SHOP_TYPE kind) {
    std::vector<int> ids;
    for (const Recycled_ShopItemUI* cell : Picker().CellsOf(kind)) ids.push_back(cell->id);
    return ids;
  }
  // Objects under the picker (its parked grids and the none cell).
  static int ParkedObjects() { return Picker().transform().childCount(); }
};

TEST_F(ItemPickerTest, TheDollGridIsBuiltOnceAndShowsTheFirstDollEvenWhenHidden) {
  StartRun();
  GameData& data = *GameData::instance();
  const bool wasHidden = data.dollPoolPrefab.front().isHide;
  // Hides the first doll just while the grid is built. The flag is put back before the first
  // ASSERT, because a failing ASSERT leaves the test at once and would leave the catalogue
  // changed.
  data.dollPoolPrefab.front().isHide = true;
  run().selectDolls();
  data.dollPoolPrefab.front().isHide = wasHidden;
  ASSERT_TRUE(PaneOpen());
  const std::vector<int> ids = Ids(SHOP_TYPE::DOLL);
  ASSERT_FALSE(ids.empty());
  EXPECT_EQ(ids.front(), 0);
  std::vector<int> expected;
  for (const ItemTemplate& doll : data.dollPoolPrefab)
    if (doll.id == 0 || !doll.isHide) expected.push_back(doll.id);
  EXPECT_EQ(ids, expected) << "hidden dolls have no cell";
  // Selections are kept by index: 0 is the vehicle, 1 the doll, and the prop slots start at 2.
  EXPECT_EQ(Recycled_ShopItemUI::SelectedAt(1), CellOf(SHOP_TYPE::DOLL, 0));

  // Remembered for its address. Finding the same one after a visit to the vehicles shows that the
  // grid was kept and not built again.
  const engine::GameObject* grid = Picker().shopGridByType[SHOP_TYPE::DOLL].get();
  Picker().hide();
  Frames(30);
  run().selectVehicles();
  run().selectDolls();
  EXPECT_EQ(Picker().shopGridByType[SHOP_TYPE::DOLL].get(), grid);
  EXPECT_EQ(Ids(SHOP_TYPE::VEHICLE).front(), -1) << "the none cell leads the vehicles";
}

// The two taps are kept apart on purpose. The first takes 5000 - 400 = 4600 coins and opens the
// lock but leaves the spawner at -1 and the pane open. The second puts the choice into both the
// spawner and the save, then closes the pane.
TEST_F(ItemPickerTest, AFirstTapBuysALockedVehicleAndASecondAppliesItAndCloses) {
  player().SetCoin(5000);
  StartRun();
  run().selectVehicles();
  Recycled_ShopItemUI* cart = CellOf(SHOP_TYPE::VEHICLE, 0);
  ASSERT_NE(cart, nullptr);
  EXPECT_TRUE(cart->locker->activeSelf());
  EXPECT_EQ(cart->labelPrice->text, "400");
  cart->clickItem(0);
  EXPECT_EQ(player().Coin(), 4600);
  EXPECT_TRUE(player().hasShopItem("VEHICLE0", 0));
  EXPECT_FALSE(cart->locker->activeSelf());
  EXPECT_EQ(run().spawner.lastVehicleID, -1) << "bought, not applied";
  EXPECT_TRUE(PaneOpen());

  cart->clickItem(0);
  EXPECT_EQ(run().spawner.lastVehicleID, 0);
  EXPECT_EQ(player().LastVehicleID(), 0);
  EXPECT_EQ(Recycled_ShopItemUI::SelectedAt(0), cart);
  EXPECT_TRUE(cart->selectedText->activeSelf());
  Frames(30);
  EXPECT_FALSE(PaneOpen());
}

TEST_F(ItemPickerTest, WithoutEnoughCoinsNothingIsBought) {
  player().SetCoin(100);
  StartRun();
  run().selectVehicles();
  Recycled_ShopItemUI* cart = CellOf(SHOP_TYPE::VEHICLE, 0);
  ASSERT_NE(cart, nullptr);
  cart->clickItem(0);
  EXPECT_EQ(player().Coin(), 100);
  EXPECT_FALSE(player().hasShopItem("VEHICLE0", 0));
  EXPECT_TRUE(cart->locker->activeSelf());
  EXPECT_EQ(NoticePanel::Instance().noticeTxt->text, "Not enough coin, get more coin here");
}

// A refresh replaces the grid even though the pane is closed, and must not open it. Repeating it
// four times makes a grid left behind on each pass show up as a growing child count.
TEST_F(ItemPickerTest, TicketRefreshesReplaceTheVehicleGridWithoutGrowingTheScene) {
  StartRun();
  run().selectVehicles();
  Picker().hide();
  Frames(30);
  // A reference rather than a raw pointer, because it turns empty when the object is destroyed.
  // That is how the test sees the old grid go.
  const engine::Ref<engine::GameObject> first = Picker().shopGridByType[SHOP_TYPE::VEHICLE];
  Frames(1);
  const int parked = ParkedObjects();
  for (int i = 0; i < 4; ++i) {
    Picker().showList(SHOP_TYPE::VEHICLE, nullptr, true, true);
    Frames(1);
  }
  EXPECT_FALSE(first) << "the replaced grid is gone";
  EXPECT_LE(ParkedObjects(), parked);
  EXPECT_FALSE(PaneOpen());
  // The none cell is shared and has to outlive the grids it is shown in. If it were destroyed with
  // the replaced one, the new grid would have no leading -1.
  ASSERT_TRUE(Recycled_ShopItemUI::noneItem());
  EXPECT_EQ(Ids(SHOP_TYPE::VEHICLE).front(), -1) << "the shared none cell is kept";
}

// Both slots open the same prop grid, so the mark cannot belong to the grid: it is set again from
// the slot that opened it. The first slot holds the barrel and the second nothing, and the mark
// moves between barrel and none as the slots take turns.
TEST_F(ItemPickerTest, TwoPropSlotsShareTheGridEachWithItsOwnMark) {
  player().SetCoin(5000);
  StartRun(0);
  // Level 0 is used because this test needs at least two slots.
  std::vector<PropPlacer*> slots =
      run().currentLevel()->gameObject().GetComponentsInChildren<PropPlacer>(true);
  ASSERT_GE(slots.size(), 2u);
  PropPlacer& first = *slots[0];
  PropPlacer& second = *slots[1];
  EXPECT_EQ(first.clickIndex, 2);
  EXPECT_EQ(second.clickIndex, 3);

  first.Choose();
  ASSERT_TRUE(PaneOpen());
  const engine::GameObject* grid = Picker().shopGridByType[SHOP_TYPE::PROP].get();
  Recycled_ShopItemUI* barrel = CellOf(SHOP_TYPE::PROP, 11);  // the TNT barrel
  Recycled_ShopItemUI* none = CellOf(SHOP_TYPE::PROP, -1);
  ASSERT_NE(barrel, nullptr);
  ASSERT_NE(none, nullptr);
  // The index is read from the picker at each tap, which ties the purchase and the placement to
  // the slot that opened it.
  barrel->clickItem(Picker().gridItemEvent->propClickedIndex);  // buys
  barrel->clickItem(Picker().gridItemEvent->propClickedIndex);  // places and closes
  ASSERT_TRUE(first.currentProp);
  EXPECT_EQ(first.currentProp->id, 11);
  EXPECT_FALSE(second.currentProp);
  Frames(30);

  second.Choose();
  EXPECT_EQ(Picker().shopGridByType[SHOP_TYPE::PROP].get(), grid);
  EXPECT_EQ(Picker().gridItemEvent->propClickedIndex, 3);
  EXPECT_TRUE(none->selectedText->activeSelf());
  EXPECT_FALSE(barrel->selectedText->activeSelf());
  // Closed without a choice, so reopening the first slot must bring back the barrel's mark.
  Picker().hide();
  Frames(30);
  first.Choose();
  EXPECT_TRUE(barrel->selectedText->activeSelf());
  EXPECT_FALSE(none->selectedText->activeSelf());
}

// The player's own taps through the canvas: open the vehicle picker, buy, apply, launch.
TEST_F(ItemPickerTest, CanvasTapsOpenThePickerBuyApplyAndLaunch) {
  player().SetCoin(5000);
  StartRun();
  auto source = std::make_unique<engine::ManualPointerSource>();
  // Taken before the source is moved into the event system. It stays valid because the move hands
  // over the pointer and leaves the object where it is.
  engine::ManualPointerSource& pointer = *source;
  engine::EventSystem::current().SetPointerSource(std::move(source));
  // The centre is worked out at the time of the tap, so it follows the current layout. A frame
  // passes between press and release so that the press is processed first, and the 20 frames after
  // it let the pane open or close.
  const auto tap = [&](const engine::GameObject& object) {
    const glm::vec2 at = object.GetComponent<engine::RectTransform>()->worldRect().center();
    pointer.Press(at);
    Frames(1);
    pointer.Release();
    Frames(20);
  };
  engine::GameObject* button = engine::GameObject::Find("VehicleButton");
  ASSERT_NE(button, nullptr);
  tap(*button);
  ASSERT_TRUE(PaneOpen());
  Recycled_ShopItemUI* cart = CellOf(SHOP_TYPE::VEHICLE, 0);
  ASSERT_NE(cart, nullptr);
  tap(cart->gameObject());
  EXPECT_EQ(player().Coin(), 4600);
  EXPECT_TRUE(PaneOpen());
  tap(cart->gameObject());
  EXPECT_FALSE(PaneOpen());
  ASSERT_NE(run().currentVehicle(), nullptr);
  EXPECT_EQ(run().spawner.lastVehicleID, 0);

  // The launch needs a hold: the press lasts ten frames, and the release is what starts the
  // flight.
  pointer.Press(bar().dismount->GetComponent<engine::RectTransform>()->worldRect().center());
  Frames(10);
  pointer.Release();
  Frames(1);
  EXPECT_EQ(run().State(), GAMESTATE::SIMULATING);
}

TEST_F(ItemPickerTest, TheShownGridIsThePagersRowBackAtItsStartAndDragsTurnNoPage) {
  StartRun();
  auto source = std::make_unique<engine::ManualPointerSource>();
  engine::ManualPointerSource& pointer = *source;
  engine::EventSystem::current().SetPointerSource(std::move(source));
  const auto centre = [](const engine::GameObject& object) {
    return object.GetComponent<engine::RectTransform>()->worldRect().center();
  };
  // Moves in quarters with a frame after each, so the drag arrives as several events. For -300
  // across, that is 75 to the left per frame. The cast matters, as step / 4 in integers would stay
  // 0 until the last step.
  const auto drag = [&](glm::vec2 from, glm::vec2 by) {
    pointer.Press(from);
    Frames(1);
    for (int step = 1; step <= 4; ++step) {
      pointer.MoveTo(from + by * (static_cast<float>(step) / 4.0f));
      Frames(1);
    }
    pointer.Release();
    Frames(30);
  };
  // Closes the pane first, so it works from either state. A failing ASSERT in here leaves just the
  // lambda, and the test goes on.
  const auto open = [&](const char* button) {
    Picker().hide();
    Frames(30);
    pointer.Press(centre(*engine::GameObject::Find(button)));
    Frames(1);
    pointer.Release();
    Frames(30);
    ASSERT_TRUE(PaneOpen());
  };
  // Reaches the grid as the parent of its first cell, so the kind must have at least one cell.
  const auto gridOf = [](SHOP_TYPE kind) {
    return Picker()
        .CellsOf(kind)
        .front()
        ->transform()
        .parent()
        ->gameObject()
        .GetComponent<engine::RectTransform>();
  };
  auto* pager = dynamic_cast<ScrollEvent*>(Picker().gridItemEvent->ScrollEvent());
  ASSERT_NE(pager, nullptr);

  open("VehicleButton");
  engine::RectTransform* vehicles = gridOf(SHOP_TYPE::VEHICLE);
  EXPECT_EQ(pager->baseGrid.get(), vehicles);
  // From the gap between two cells: a quick sideways swipe turns no page, an upward drag
  // scrolls the grid.
  const std::vector<Recycled_ShopItemUI*> cells = Picker().CellsOf(SHOP_TYPE::VEHICLE);
  // Cells 3 and 4 are indexed below, and the upward drag needs enough rows to scroll.
  ASSERT_GE(cells.size(), 7u);
  const glm::vec2 gap = (centre(cells[3]->gameObject()) + centre(cells[4]->gameObject())) / 2.0f;
  drag(gap, {-300.0f, 0.0f});
  EXPECT_EQ(pager->currentMapPage, 0);
  EXPECT_FLOAT_EQ(vehicles->anchoredPosition().x, 0.0f);
  drag(gap, {0.0f, 250.0f});
  // A loose bound: the drag covers 250, and the test asks for clear movement rather than an exact
  // offset.
  EXPECT_GT(vehicles->anchoredPosition().y, 100.0f);
  EXPECT_TRUE(PaneOpen());

  // Switching kinds hands the pager another row. The vehicle grid was left scrolled by over 100,
  // so finding it at zero later shows that it is put back to its start while the object stays the
  // same.
  open("DollButton");
  EXPECT_EQ(pager->baseGrid.get(), gridOf(SHOP_TYPE::DOLL));
  // The kept vehicle grid comes back as the pager's row, at its start.
  open("VehicleButton");
  EXPECT_EQ(pager->baseGrid.get(), vehicles);
  EXPECT_EQ(vehicles->anchoredPosition(), glm::vec2(0.0f));
}

}  // namespace
