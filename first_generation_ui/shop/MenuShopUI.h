#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "first_generation_ui/shop/ShopItemMenu.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/catalogue/items/ShopType.h"
#include "foundation/save/PlayerPersistentData.h"

// The earlier coin shop of the menu, by item kind: a grid of cells of the kind's pool (items
// priced 0 left out), four category buttons, and a tap on a locked cell buys it at once.
class MenuShopUI : public engine::Component {
 public:
  engine::Ref<GameData> gameFlowData;
  engine::Ref<PlayerPersistentData> playerPersistentData;
  SHOP_TYPE t = SHOP_TYPE::NONE;  // the kind shown
  // Set on the scene.
  engine::Ref<engine::GameObject> grid;
  engine::Prefab shopItemUIPrefab;  // one cell (a ShopItemMenu)
  engine::Ref<engine::GameObject> shopdialog;
  engine::Ref<engine::GameObject> menuPanel;
  // The purchase in hand.
  std::string iString;
  int iPrice = 0;
  engine::Ref<ShopItemMenu> iProccessing;
  // Dolls, vehicles, kits, props: each shows its second child while chosen, else its third.
  std::vector<engine::Ref<engine::GameObject>> buttonsCategory;

  void Awake() override;

  // The category buttons.
  void ShowShopChar();
  void ShowShopVehicle();
  void ShowShopItem();
  void ShowShopProp();
  // Opens the shop on kind `kind` (dolls, vehicles, kits or props; another kind shows no
  // cell).
  void showList(SHOP_TYPE kind);
  void SetButton(int index);
  // A locked cell was tapped: bought at once when the coins cover the price, else the coin
  // shop opens.
  void showUnlockDiaglog(const std::string& itemString, int price, ShopItemMenu& cell);
  // Buys the purchase in hand (once: an item owned already is not charged again).
  void unlock();
  void unlockItem(const std::string& itemString, int price, ShopItemMenu& cell);
  // Back to the menu; the cells go.
  void hide();

  // The cells shown, in grid order.
  std::vector<ShopItemMenu*> Cells() const;

 private:
  void ShowCategory(SHOP_TYPE kind, int index);
  engine::Routine resetPos();
};
