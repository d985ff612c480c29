/*
 * Fills an inventory cell with an item's icon and name and settles how it is offered. An owned
 * item has no lock, a locked one shows its price, and a locked one with a reward source shows that
 * source in place of the price. All of it is worked out when setItem runs; nothing here follows
 * later coin changes, so the cell must be set again to show them.
 */
#include "first_generation_ui/shop/Inventory_ItemUI.h"

#include "first_generation_ui/kit/KitAtlas.h"
#include "first_generation_ui/shop/ShopCells.h"
#include "foundation/lists/RewardOnlyItems.h"

namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void Inventory_ItemUI::setItem(int itemId, const std::string& name, int itemPrice, SHOP_TYPE kind) {
  playerPersistentData = PlayerPersistentData::instance();
  id = itemId;
  price = itemPrice;
  shopType = kind;
  sprName = shop_cells::SpritePrefix(kind);
  if (engine::Text* label = labelName.get()) {
    label->text = name;
    label->localizationKey = name;
  }
  icon = kit_atlas::Find(sprName + std::to_string(id));
  if (engine::Image* image = sprItem.get()) {
    image->sprite = icon;
    image->SetNativeSize();
  }
  itemString = ItemKey(kind, id);
  if (id == -1) {
    SetShown(lockItem, false);
    return;
  }
  const PlayerPersistentData* store = playerPersistentData.get();
  // Without player data each real item counts as locked.
  const bool locked = !(store && store->hasShopItem(itemString, id));
  const auto source = reward_only::SourceOf(itemString);
  SetShown(lockItem, locked);
  if (locked && source) {
    ShowSource(std::string(*source));
  } else if (locked) {
    if (engine::Text* label = labelPrice.get()) {
      label->text = std::to_string(price);
      label->localizationKey.clear();
      label->gameObject().SetActive(true);
    }
  }
  const int coins = store ? store->Coin() : 0;
  // Having exactly the price still gives grey: 300 coins against a price of 300 are grey, 301 keep
  // the original colour. An item with a reward source is grey whatever it costs.
  if (engine::Text* label = labelPrice.get())
    label->color = (price >= coins || source) ? kGrey : originalColor;
}

// Depends on how the cell is built on the scene: the parent of the price sprite holds the
// background image, and the sprite's second child holds the caption text. Parts that are absent
// are skipped.
void Inventory_ItemUI::ShowSource(const std::string& caption) {
  SetShown(selectBtn, false);
  engine::Transform* area = sprPrice ? &sprPrice->transform() : nullptr;
  // The item comes from a reward, so along with the hidden select button the background stops
  // taking touches.
  if (engine::Transform* background = area ? area->parent() : nullptr)
    if (auto* image = background->gameObject().GetComponent<engine::Image>())
      image->raycastTarget = false;
  // Index 1 exists only with at least two children.
  if (area && area->childCount() > 1) {
    engine::GameObject& second = area->GetChild(1)->gameObject();
    if (auto* text = second.GetComponent<engine::Text>()) {
      text->text = caption;
      text->localizationKey = caption;
    }
    second.SetActive(true);
  }
  if (engine::Text* label = labelPrice.get()) label->gameObject().SetActive(false);
}
