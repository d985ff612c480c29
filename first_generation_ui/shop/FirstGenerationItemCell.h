#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "first_generation_ui/kit/KitSprite.h"
#include "foundation/catalogue/items/ShopType.h"
#include "foundation/save/PlayerPersistentData.h"

// An item cell of the earlier shops: the item's icon, name and price, a lock while it is not
// owned, and a price sprite that turns green while the coins exceed the price. A tap on the
// cell calls clickItem, which the shop's cell kind decides. Id -1 is the "none" entry.
class FirstGenerationItemCell : public engine::Component {
 public:
  static constexpr const char* kAffordable = "btn_xanh";
  static constexpr const char* kTooDear = "btn_xam";

  engine::Ref<PlayerPersistentData> playerPersistentData;
  int id = 0;
  int price = 0;
  // Set on the cell's object.
  engine::Ref<engine::Text> labelName, labelPrice;
  engine::Ref<KitSprite> sprItem, sprPrice;
  engine::Ref<engine::GameObject> locker;
  SHOP_TYPE t = SHOP_TYPE::NONE;
  std::string itemString;  // the item key

  // The price sprite for `coin` coins.
  void OnCoinAmountChange(int coin);
  // Shows the item owned.
  void unlock();
  virtual void clickItem() = 0;

  void OnDestroy() override;

 protected:
  // Fills the cell; the kind's screen was set by the subclass.
  void Fill(int itemId, const std::string& name, int itemPrice, SHOP_TYPE kind);
  bool Owned() const;

 private:
  bool subscribed_ = false;
};
