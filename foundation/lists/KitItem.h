#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/catalogue/items/ShopType.h"

namespace engine {
class GameObject;
}
class TextLabel;

// One kit cell of the run's kit grid: shows the stock of its kit ("KIT1" to "KIT3") and, when
// tapped with stock left, makes its kit the one the doll carries at the next launch. The
// stock itself is taken at the launch; choosing only changes the count shown. With no stock
// it asks the booster popup to sell some, once that popup stands.
class KitItem : public engine::Component {
 public:
  // The cell chosen for the next launch, or none.
  static engine::Ref<KitItem>& previousItem();

  SHOP_TYPE t = SHOP_TYPE::KIT;
  int id = 0;              // the kit's id in the catalogue
  std::string itemString;  // the stock key: "KIT1", "KIT2" or "KIT3"
  std::string itemName;
  int price = 0;
  engine::Ref<TextLabel> amountLabel;
  engine::Ref<engine::GameObject> purchaseBtn;
  int ammount = 0;  // the count shown
  // Applies the kit to the run (set by the scene: the run controller's kit choice).
  std::function<void(int id, SHOP_TYPE t)> useItem;
  // Offers the kit for sale when the stock is spent (unset until the booster popup stands).
  std::function<void(KitItem&)> openBooster;

  void Start() override;

  // Shows the stock: the count when above 0, else the buy button.
  void SetInfo();
  // A tap: sells when the stock is spent; otherwise chooses this kit (again: nothing).
  void clickItem();
  // The shown count drops by one (rises for Unchoose).
  void Choose();
  void Unchoose();

 private:
  void ShowCount(bool shown);
};
