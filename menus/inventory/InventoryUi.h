#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "foundation/catalogue/items/ShopType.h"
#include "foundation/lists/ShopItemHost.h"

class ItemPreview;
class Recycled_ShopItemUI;
class UIScene;

// The inventory screen of the menu: one tab per item kind (dolls, vehicles, props, kits) and
// the coin tab. The doll, vehicle and prop tabs list the catalogue's items as item cells by
// price; the kit tab shows the kit panel and the coin tab the coin offers. Beside the list
// the try-on preview (TryOnItemController) shows the chosen doll on its vehicle with its kit.
class InventoryUi : public ShopItemHost {
 public:
  // The first inventory that woke, while it lives; else null.
  static InventoryUi* Instance();

  // Set on the scene object.
  engine::Ref<engine::Transform> cellParent;                // contentRect: the parent of the cells
  engine::Ref<engine::GameObject> viewArea, shop;           // the list's view area and the list
  engine::Prefab cellTemplate;                              // one item cell
  engine::Ref<UIScene> inventory;                           // the inventory screen
  engine::Ref<engine::GameObject> dollarShop, KitShop;      // the coin and kit panels
  std::vector<engine::Ref<engine::GameObject>> ButtonImgs;  // tabs named after their kinds
  engine::Ref<engine::Component> tryOnItemController;       // the preview: an ItemPreview

  SHOP_TYPE currShop = SHOP_TYPE::NONE;  // the tab shown
  SHOP_TYPE prevShop = SHOP_TYPE::NONE;  // the tab last highlighted

  void Awake() override;

  // Opens the screen on the doll tab with the preview of the stored choices.
  void EnterInventory();
  // The same, ending on the coin tab (the coin pane's tap).
  void EnterCoinInventory();
  // Opens the screen on the coin tab with the preview doll and vehicle (no kit).
  void ShopCoin();
  // Takes the preview down and closes the screen.
  void Exit();
  // The coin tab: the screen opened on it, or switched to it when it is open.
  void ShowCoins();
  // Whether the screen is open.
  bool isShown() const;
  // The try-on preview, while it stands.
  ItemPreview* preview() const;

  void PressedDoll() { Press(SHOP_TYPE::DOLL); }
  void PressedVehicle() { Press(SHOP_TYPE::VEHICLE); }
  void PressedProp() { Press(SHOP_TYPE::PROP); }
  void PressedKit() { Press(SHOP_TYPE::KIT); }
  // The coin tab.
  void PressedOther() { Press(SHOP_TYPE::COIN); }

  // Shows the tab of `t` (the cells of DOLL, VEHICLE and PROP; the kit and coin panels).
  void ShowShopList(SHOP_TYPE t);
  // Hides the kit or coin panel and destroys the cells.
  void EmptyOldShop();
  // Highlights the tab of `t` (nothing when it is the one highlighted last).
  void ShowBtnSelected(SHOP_TYPE t);
  // The first cell of the doll and vehicle tabs: doll 0 or no vehicle, marked when it is the
  // stored choice.
  Recycled_ShopItemUI* InitNoneItem(SHOP_TYPE t);

  // Puts an item on the preview (a prop is only logged).
  void useItem(int id, SHOP_TYPE t) override;
  // Only asks the coin shop's door whether the coins cover `price`.
  void showUnlockDiaglog(const std::string& itemString, int price,
                         Recycled_ShopItemUI& cell) override;
  engine::Transform* contentRect() const override { return cellParent.get(); }

 private:
  void Press(SHOP_TYPE t);
  void Open();
  // The cells of the pool of `t` by price (the cheapest doll stands behind the none cell).
  void FillList(SHOP_TYPE t);
  // Sizes the list's content to `cells` cells, so it scrolls over all of them.
  void FitList(int cells) const;
  Recycled_ShopItemUI* AddCell(int id, const std::string& name, int price, int ads, SHOP_TYPE t);
};
