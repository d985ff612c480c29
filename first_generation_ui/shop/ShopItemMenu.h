#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "first_generation_ui/shop/FirstGenerationItemCell.h"

class MenuShopUI;

// A cell of the menu's earlier coin shop: a tap buys a locked item; an owned one stays as it
// is.
class ShopItemMenu : public FirstGenerationItemCell {
 public:
  engine::Ref<MenuShopUI> shopUI;

  void setItem(int itemId, const std::string& name, int itemPrice, SHOP_TYPE kind,
               MenuShopUI& screen);
  void clickItem() override;
};
