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
#include "menus/inventory/InventoryUi.h"
#include "tests/support/game/MenuTest.h"

namespace {

class TryOnTest : public MenuTest {
 protected:
  InventoryUi& inventory() const { return *InventoryUi::Instance(); }
  TryOnItemController& preview() const { return *TryOnItemController::Instance(); }
};

TEST_F(TryOnTest, TheInventoryBuildsALiveDollInTheMenuWithNoRunController) {
  store().GainKit("KIT3", 1);
  store().SetLastKitID(3);
  OpenMenu();
  ASSERT_EQ(GameController::instance(), nullptr);
  ASSERT_EQ(GameTimeManager::instance(), nullptr);
  inventory().EnterInventory();
  Run(1.0f);
  Doll* doll = preview().currentDoll();
  ASSERT_NE(doll, nullptr);
  EXPECT_EQ(doll->gameObject().name(), "Current Doll");
  EXPECT_EQ(doll->gameObject().layer(), engine::Layers::NameToLayer("UI"));
  ASSERT_NE(preview().currentKit(), nullptr);
  EXPECT_EQ(preview().currentKit()->gameObject().layer(), engine::Layers::NameToLayer("UI"));
  EXPECT_NE(preview().previewImage->texture, nullptr) << "the picture was drawn";

  // Another doll keeps the kit; leaving takes the preview down.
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
  inventory().useItem(2, SHOP_TYPE::KIT);
  Run(0.2f);
  EXPECT_NE(preview().currentKit(), nullptr);
  EXPECT_EQ(store().LastKitID(), 2);
  EXPECT_FALSE(KitItem::CanCarry(2)) << "the run leaves it behind";
}

}  // namespace
