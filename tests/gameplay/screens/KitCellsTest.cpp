#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "foundation/lists/KitItem.h"
#include "foundation/save/PlayerPersistentData.h"
#include "foundation/widgets/TextLabel.h"
#include "gameplay/kits/Bomb.h"
#include "gameplay/run/GameController.h"
#include "tests/support/game/RunScreenTest.h"

namespace {

class KitCells : public RunScreenTest {
 protected:
  static KitItem& Cell(const char* name) {
    engine::GameObject* object = engine::GameObject::Find(name);
    EXPECT_NE(object, nullptr) << name;
    return *object->GetComponent<KitItem>();
  }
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

}  // namespace
