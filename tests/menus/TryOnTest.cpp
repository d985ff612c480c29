/*
 * Checks the inventory's try-on preview, a live doll with its kit and vehicle, in a menu where no
 * run is going on. What to show comes from the stored last choices when the inventory is entered;
 * later choices go through the preview or the inventory and are written back to the store. The
 * objects are built and settled over frames, so a test runs some time between a change and its
 * checks.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/ui/RawImage.h"
#include "foundation/lists/KitItem.h"
#include "gameplay/kits/Kit.h"
#include "gameplay/preview/TryOnItemController.h"
#include "gameplay/ragdoll/Doll.h"
#include "gameplay/run/GameController.h"
#include "gameplay/run/GameTimeManager.h"
#include "gameplay/vehicles/Vehicle.h"
#include "menus/inventory/InventoryUi.h"
#include "tests/support/game/MenuTest.h"

namespace {

class TryOnTest : public MenuTest {
 protected:
  InventoryUi& inventory() const { return *InventoryUi::Instance(); }
  TryOnItemController& preview() const { return *TryOnItemController::Instance(); }
};

TEST_F(TryOnTest, TheInventoryBuildsALiveDollOnAVehicleInTheMenuWithNoRunController) {
  // The choices are stored before the menu opens, so the first preview already has to show them.
  store().GainKit("KIT3", 1);
  store().SetLastKitID(3);
  store().SetLastVehicleID(0);
  OpenMenu();
  ASSERT_EQ(GameController::instance(), nullptr);
  ASSERT_EQ(GameTimeManager::instance(), nullptr);
  inventory().EnterInventory();
  Run(1.0f);
  Doll* doll = preview().currentDoll();
  ASSERT_NE(doll, nullptr);
  EXPECT_EQ(doll->gameObject().name(), "Current Doll");
  // Doll, kit and vehicle all have to be on the "UI" layer.
  EXPECT_EQ(doll->gameObject().layer(), engine::Layers::NameToLayer("UI"));
  ASSERT_NE(preview().currentKit(), nullptr);
  EXPECT_EQ(preview().currentKit()->gameObject().layer(), engine::Layers::NameToLayer("UI"));
  const Vehicle* vehicle = preview().currentVehicle();
  ASSERT_NE(vehicle, nullptr);
  EXPECT_EQ(vehicle->gameObject().name(), "Current Vehicle");
  EXPECT_EQ(vehicle->gameObject().layer(), engine::Layers::NameToLayer("UI"));
  // After a second of running time, both must still be within 0.01 of the spawn point, so neither
  // has fallen or rolled away.
  const glm::vec3 stand = preview().SpawnPosition->position();
  EXPECT_LT(glm::distance(vehicle->transform().position(), stand), 0.01f) << "it stands still";
  EXPECT_LT(glm::distance(doll->transform().position(), stand), 0.01f) << "the doll rides it";
  EXPECT_NE(preview().previewImage->texture, nullptr) << "the picture was drawn";

  // Another vehicle and another doll keep the kit; leaving takes the preview down.
  preview().createVehicle(1);
  Run(0.2f);
  EXPECT_EQ(preview().lastSelectedPose(), 0);
  EXPECT_EQ(store().LastVehicleID(), 1);
  preview().createDoll(1, false);
  Run(0.2f);
  ASSERT_NE(preview().currentDoll(), nullptr);
  EXPECT_NE(preview().currentKit(), nullptr);
  EXPECT_EQ(store().LastDollID(), 1);
  inventory().Exit();
  Run(0.5f);
  EXPECT_EQ(preview().currentDoll(), nullptr);
  EXPECT_EQ(preview().currentKit(), nullptr);
}

TEST_F(TryOnTest, AKitWithNoStockCanBeTriedOnAndIsStoredAsTheChoice) {
  OpenMenu();
  inventory().EnterInventory();
  Run(0.2f);
  // Trying on asks for no stock: the choice is stored, while CanCarry still refuses the kit.
  inventory().useItem(2, SHOP_TYPE::KIT);
  Run(0.2f);
  EXPECT_NE(preview().currentKit(), nullptr);
  EXPECT_EQ(store().LastKitID(), 2);
  EXPECT_FALSE(KitItem::CanCarry(2)) << "the run leaves it behind";
}

}  // namespace
