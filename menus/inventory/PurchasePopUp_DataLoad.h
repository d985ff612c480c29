#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class Recycled_ShopItemUI;
class UIScene;

// The purchase popup: an item's picture and price, and a confirm button that buys it with
// coins. One confirm buys once: the popup closes after a purchase and a second press (or an
// item already owned) buys nothing.
class PurchasePopUp_DataLoad : public engine::Component {
 public:
  static constexpr float kImageWidth = 300.0f;  // the box the item's picture fits
  static constexpr float kImageHeight = 280.0f;

  // Set on the popup.
  engine::Ref<engine::Image> itemImage;
  engine::Ref<engine::Text> priceLabel;
  engine::Ref<UIScene> popup;

  std::string iString;  // the item in hand
  int iPrice = 0;
  int id = 0;
  engine::Ref<Recycled_ShopItemUI> iProccessing;

  // Fills the popup from `item`: its icon at native size scaled into the 300 × 280 box.
  void IngameShopDialog(Recycled_ShopItemUI& item);
  // The confirm button: buys the item in hand; whether it was bought.
  bool Unlock();
  // Pays `price` and records `itemString` as owned; a bought doll or vehicle goes on the
  // inventory's preview (and becomes the choice); `shopItemUI`, while it stands, shows the
  // unlock. Nothing when the coins fall short or the item is owned already.
  bool UnlockItem(const std::string& itemString, int price, Recycled_ShopItemUI* shopItemUI);
  // Closes the popup (the preview shows again).
  void Close();
};
