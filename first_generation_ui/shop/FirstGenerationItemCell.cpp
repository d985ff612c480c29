/*
 * Fills a shop cell with one item and keeps its price sprite in step with the player's coins. Fill
 * has to run before the rest: it sets the key and id that Owned looks up and the price that the
 * coin callback compares. The callback is removed when the cell is destroyed.
 */
#include "first_generation_ui/shop/FirstGenerationItemCell.h"

#include "first_generation_ui/shop/ShopCells.h"

namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void FirstGenerationItemCell::Fill(int itemId, const std::string& name, int itemPrice,
                                   SHOP_TYPE kind) {
  playerPersistentData = PlayerPersistentData::instance();
  id = itemId;
  price = itemPrice;
  t = kind;
  if (engine::Text* label = labelName.get()) {
    label->text = name;
    label->localizationKey = name;
  }
  if (engine::Text* label = labelPrice.get()) {
    label->text = std::to_string(price);
    // The price is a plain number, so no localization key stays behind.
    label->localizationKey.clear();
  }
  if (KitSprite* icon = sprItem.get()) {
    icon->SetSprite(shop_cells::SpritePrefix(kind) + std::to_string(id));
    icon->MakePixelPerfect();
  }
  itemString = ItemKey(kind, id);
  // The "none" entry ends here, without a lock and without subscribing to coin changes.
  if (id == -1) {
    SetShown(locker, false);
    return;
  }
  SetShown(locker, !Owned());
  PlayerPersistentData* store = playerPersistentData.get();
  if (!store) return;
  OnCoinAmountChange(store->Coin());
  // A cell filled again must not subscribe twice. The one callback reads the current price, so it
  // serves the new item as well.
  if (!subscribed_) {
    store->OnCoinChange.Subscribe(*this, [this](int coin) { OnCoinAmountChange(coin); });
    subscribed_ = true;
  }
}

bool FirstGenerationItemCell::Owned() const {
  const PlayerPersistentData* store = playerPersistentData.get();
  return store && store->hasShopItem(itemString, id);
}

void FirstGenerationItemCell::OnCoinAmountChange(int coin) {
  // The comparison is strict: a price of 500 shows kTooDear at 500 coins and kAffordable from 501.
  if (KitSprite* sprite = sprPrice.get()) sprite->SetSprite(price < coin ? kAffordable : kTooDear);
}

void FirstGenerationItemCell::unlock() {
  SetShown(locker, false);
}

void FirstGenerationItemCell::OnDestroy() {
  if (PlayerPersistentData* store = playerPersistentData.get())
    store->OnCoinChange.UnsubscribeAll(*this);
}
