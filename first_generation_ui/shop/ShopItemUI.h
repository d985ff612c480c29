#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "first_generation_ui/shop/FirstGenerationItemCell.h"

class IngameShopUI;

// A cell of the earlier in-game picker: a tap buys a locked item and applies an owned one.
class ShopItemUI : public FirstGenerationItemCell {
 public:
  engine::Ref<IngameShopUI> ingameShopUI;

  void setItem(int itemId, const std::string& name, int itemPrice, SHOP_TYPE kind,
               IngameShopUI& screen);
  void clickItem() override;
};
