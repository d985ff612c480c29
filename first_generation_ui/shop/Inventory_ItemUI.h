#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/catalogue/items/ShopType.h"
#include "foundation/save/PlayerPersistentData.h"

// An earlier inventory cell on the canvas widgets: the item's icon at its native size, the
// lock while it is not owned, and either the price (green while the coins exceed it, grey
// otherwise) or, for an item only a reward gives, the name of its source.
class Inventory_ItemUI : public engine::Component {
 public:
  static constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};

  // Set on the cell's object.
  engine::Ref<engine::GameObject> lockItem, selectedText, selectBtn;
  engine::Ref<engine::Image> sprItem, sprPrice;  // the icon, the price area
  engine::Ref<engine::Text> labelName, labelPrice;
  std::string sprName;  // "doll", "vehicle", "kit" or "prop"
  std::shared_ptr<engine::Sprite> icon;
  int price = 0;
  int id = 0;
  SHOP_TYPE shopType = SHOP_TYPE::NONE;
  engine::Ref<PlayerPersistentData> playerPersistentData;
  std::string itemString;
  engine::Color originalColor{0.0196f, 0.8235f, 0.0275f, 1.0f};

  void setItem(int itemId, const std::string& name, int itemPrice, SHOP_TYPE kind);

 private:
  void ShowSource(const std::string& caption);
};
