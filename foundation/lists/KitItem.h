#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/catalogue/items/ShopType.h"

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine
class TextLabel;

// One kit cell: the stock of its kit ("KIT1" to "KIT3"), in the run's kit grid or in the
// inventory's kit panel (`inMenu`). In the run a tap with stock left makes its kit the one
// the doll carries at the next launch; the stock itself is taken at the launch
// (ConsumeItem), choosing only changes the count shown. With no stock a tap asks the booster
// popup to sell some. Buying goes through the shop (menus/shop/KitShop).
class KitItem : public engine::Component {
 public:
  // The cell chosen for the next launch; reads as none once that cell's scene has gone.
  static engine::Ref<KitItem>& previousItem();
  // The coins `amount` units cost at `price` each: the product rounded to the nearest
  // integer, halves to even (333.25 × 2 costs 666). What a cell shows and a purchase charges.
  static int Cost(float price, int amount);
  // Takes one unit of the carried kit `kitKey` from the stock; an empty stock (0 or less)
  // stays as it is.
  static void ConsumeItem(std::string_view kitKey);
  // Whether kit `kitID` may go into a run: some of its stock is left (with the store's
  // UnlockAll, always).
  static bool CanCarry(int kitID);

  SHOP_TYPE t = SHOP_TYPE::KIT;
  int id = 0;              // the kit's id in the catalogue
  std::string itemString;  // the stock key: "KIT1", "KIT2" or "KIT3"
  std::string itemName;
  std::string itemDescription;
  float price = 0.0f;  // coins for one unit
  std::shared_ptr<engine::Sprite> iconSprite;
  bool inMenu = false;  // a cell of the inventory's kit panel, else of the run's kit grid
  engine::Ref<TextLabel> amountLabel;
  engine::Ref<engine::GameObject> purchaseBtn;  // the run's buy badge
  engine::Ref<engine::GameObject> locker;       // the inventory's lock
  int ammount = 0;                              // the count shown
  // Applies the kit to the run (set by the scene: the run controller's kit choice).
  std::function<void(int id, SHOP_TYPE t)> useItem;
  // Offers the kit for sale when the stock is spent (the booster popup).
  std::function<void(KitItem&)> openBooster;

  void Start() override;

  // Shows the stock: in the run the count when above 0, else the buy badge; in the menu the
  // lock when empty, else "x" and the count.
  void SetInfo();
  // A tap in the run: sells when the stock is spent; otherwise chooses this kit (again:
  // nothing).
  void clickItem();
  // The shown count drops by one (rises for Unchoose); the stock is left alone.
  void Choose();
  void Unchoose();
  // Shows `amount` as the count (after a sale in the run).
  void ShowBought(int amount);

 private:
  void ShowCount(bool shown);
};
