/*
 * Opens the shop from the menu scene, compares its cells with the catalogue and checks that it can
 * be drawn. A few frames run after each switch before the widgets are read.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "first_generation_ui/shop/MenuShopUI.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/widgets/AnimatedButton.h"
#include "tests/first_generation_ui/FirstGenerationTest.h"

namespace {

class MenuShopSceneTest : public FirstGenerationTest {};

TEST_F(MenuShopSceneTest, TheMenusShopButtonOpensTheDollsAndItsCloseButtonComesBack) {
  OpenScene();
  MenuShopUI& shop = Find<MenuShopUI>();
  ASSERT_TRUE(shop.shopdialog && shop.menuPanel);
  EXPECT_FALSE(shop.shopdialog->activeInHierarchy());
  engine::GameObject* button = engine::GameObject::Find("ShopButton");
  ASSERT_NE(button, nullptr);
  // Invokes the click handler directly, so no pointer position is involved.
  button->GetComponent<AnimatedButton>()->onClick().Invoke();
  Frames(2, 0.02f);
  EXPECT_TRUE(shop.shopdialog->activeInHierarchy());
  EXPECT_FALSE(shop.menuPanel->activeSelf());
  EXPECT_EQ(shop.t, SHOP_TYPE::DOLL);
  // Dolls priced 0 get no cell, so only the others are counted; props, further down, are expected
  // in full.
  std::size_t priced = 0;
  for (const ItemTemplate& doll : GameData::instance()->dollPoolPrefab)
    if (doll.price != 0) ++priced;
  EXPECT_EQ(shop.Cells().size(), priced);

  shop.ShowShopProp();
  Frames(2, 0.02f);
  EXPECT_EQ(shop.Cells().size(), GameData::instance()->propPoolPrefab.size());
  shop.hide();
  Frames(2, 0.02f);
  EXPECT_TRUE(shop.menuPanel->activeSelf());
  EXPECT_FALSE(shop.shopdialog->activeInHierarchy());
}

TEST_F(MenuShopSceneTest, TheShopIsDrawnWithItsCategoriesAndCells) {
  // The software screen is set up before the scene is loaded.
  ASSERT_TRUE(DrawOnSoftwareScreen());
  OpenScene();
  store().SetCoin(1000);
  MenuShopUI& shop = Find<MenuShopUI>();
  shop.ShowShopVehicle();
  Run(1.0f);
  const auto shot = Shot("first_generation_shop");
  ASSERT_TRUE(shot);
  // A blank or nearly flat picture would stay below this number of colours.
  EXPECT_GT(DistinctColours(*shot), 60u);
}

}  // namespace
