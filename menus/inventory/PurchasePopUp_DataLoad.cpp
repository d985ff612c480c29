/*
 * Holds one item between the tap that offers it and the press that buys it. IngameShopDialog
 * copies the cell's key, price and id, and Unlock passes them to UnlockItem, which checks, pays,
 * records ownership, updates preview and cell, and closes the popup.
 */
#include "menus/inventory/PurchasePopUp_DataLoad.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "foundation/lists/Recycled_ShopItemUI.h"
#include "foundation/save/PlayerPersistentData.h"
#include "foundation/screens/PopUpEvent.h"
#include "foundation/screens/UIScene.h"
#include "menus/inventory/InventoryUi.h"

void PurchasePopUp_DataLoad::IngameShopDialog(Recycled_ShopItemUI& item) {
  if (engine::Image* image = itemImage.get()) {
    image->sprite = item.GetItemSprite();
    image->SetNativeSize();
    const glm::vec2 size = image->rectTransform().sizeDelta();
    // An empty size would divide by zero below.
    if (size.x > 0.0f && size.y > 0.0f) {
      // The smaller ratio fits both sides and keeps the proportions: a 600 × 400 icon gives
      // min(0.5, 0.7) = 0.5 and shows at 300 × 200. Smaller icons are enlarged.
      const float scale = std::min(kImageWidth / size.x, kImageHeight / size.y);
      image->transform().SetLocalScale({scale, scale, 1.0f});
    }
  }
  if (engine::Text* label = priceLabel.get()) label->text = std::to_string(item.price);
  iString = item.itemString;
  iPrice = item.price;
  id = item.id;
  iProccessing = item;
}

bool PurchasePopUp_DataLoad::Unlock() {
  // The item in hand is spent by this press, so a second press buys nothing.
  const std::string itemString = std::exchange(iString, {});
  return UnlockItem(itemString, iPrice, iProccessing.get());
}

bool PurchasePopUp_DataLoad::UnlockItem(const std::string& itemString, int price,
                                        Recycled_ShopItemUI* shopItemUI) {
  PlayerPersistentData* store = PlayerPersistentData::instance();
  if (!store || itemString.empty()) return false;
  // Ownership is tested before the price is used, so an owned item never reaches checkBuy.
  if (store->hasShopItem(itemString, id)) return false;
  if (!store->checkBuy(price)) return false;
  store->unlockItem(itemString);
  if (shopItemUI &&
      (shopItemUI->shopType == SHOP_TYPE::DOLL || shopItemUI->shopType == SHOP_TYPE::VEHICLE))
    if (InventoryUi* inventory = InventoryUi::Instance())
      inventory->useItem(shopItemUI->id, shopItemUI->shopType);
  if (shopItemUI) shopItemUI->unlock();
  Close();
  return true;
}

void PurchasePopUp_DataLoad::Close() {
  // A popup that is already inactive gets no second exit.
  if (UIScene* scene = popup.get(); scene && scene->gameObject().activeSelf())
    PopUpEvent::Instance().OnExitClickInventory(*scene);
}
