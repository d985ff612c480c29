/*
 * Runs the popup that sells one kit. Offer finds the registered popup, fills it from a cell and
 * opens it; Buy and Free then act on the remembered cell through KitShop, which changes the saved
 * data. The coin shop's open button is shown with the popup and hidden again when it closes.
 */
#include "menus/shop/BuyBooster_DataLoad.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/lists/KitItem.h"
#include "foundation/screens/PopUpEvent.h"
#include "foundation/screens/UIScene.h"
#include "foundation/wiring/CoinShopDoor.h"
#include "foundation/wiring/Seam.h"
#include "foundation/wiring/ServiceSlot.h"
#include "menus/shop/KitShop.h"
#include "services/VelmoBridge.h"

namespace {

void ShowShopOpenButton(bool shown) {
  Seam<CoinShopDoor>::current().ShowShopOpenButton(shown);
}

}  // namespace

BuyBooster_DataLoad* BuyBooster_DataLoad::instance() {
  return ServiceSlot<BuyBooster_DataLoad>::registered();
}

void BuyBooster_DataLoad::Awake() {
  // A later popup does not replace one that is still registered.
  if (!instance()) ServiceSlot<BuyBooster_DataLoad>::Register(*this);
}

void BuyBooster_DataLoad::Offer(KitItem& cell) {
  BuyBooster_DataLoad* booster = instance();
  if (!booster) return;
  // Filled before opening, so the popup does not come up with the previous cell's contents.
  booster->Load(cell);
  if (UIScene* scene = booster->popup.get()) PopUpEvent::Instance().OnOpenClick(*scene);
  ShowShopOpenButton(true);
}

void BuyBooster_DataLoad::Load(KitItem& cell) {
  item = cell;
  // Decides how KitShop refreshes the cell after a sale.
  isIngameShop = !cell.inMenu;
  // The name and description are phrase keys.
  if (engine::Text* t = title.get()) t->localizationKey = cell.itemName;
  if (engine::Text* d = description.get()) d->localizationKey = cell.itemDescription;
  // The same rounding as the charge, so the label shows what a purchase costs.
  if (engine::Text* p = price.get()) p->text = std::to_string(KitItem::Cost(cell.price, amount));
  for (const engine::Ref<engine::Image>& icon : itemIcon)
    if (engine::Image* image = icon.get(); image && cell.iconSprite)
      image->sprite = cell.iconSprite;
}

bool BuyBooster_DataLoad::Buy(int units) {
  KitItem* cell = item.get();
  // A refused sale leaves the popup open; the cell may also be gone by now, which counts as not
  // sold.
  if (!cell || !KitShop::Buy(*cell, units, false, isIngameShop)) return false;
  if (UIScene* scene = popup.get(); scene && scene->gameObject().activeSelf())
    PopUpEvent::Instance().OnExitClick(*scene);
  ShowShopOpenButton(false);
  return true;
}

void BuyBooster_DataLoad::Free() {
  VelmoBridge* facade = VelmoBridge::instance();
  if (!facade) {
    engine::Log::Warning("booster popup: no service facade for the free kits");
    return;
  }
  const engine::Ref<BuyBooster_DataLoad> self = this;
  // Fixed at the press: loading another cell while the ad plays does not change who gets the kits.
  const engine::Ref<KitItem> target = item;
  facade->ShowRewarded([self, target] {
    // Free units skip the charge, and the last argument makes the cell refresh through SetInfo.
    if (KitItem* cell = target.get()) KitShop::Buy(*cell, kFreeAmount, true, false);
    if (VelmoBridge* f = VelmoBridge::instance()) f->LogEvent("watch_get_free_KIT");
    ShowShopOpenButton(false);
    // The steps above need no popup; from here on it must still exist.
    if (!self) return;
    if (UIScene* scene = self->popup.get(); scene && scene->gameObject().activeSelf())
      PopUpEvent::Instance().OnExitClick(*scene);
  });
}

void BuyBooster_DataLoad::Exit() {
  if (UIScene* scene = popup.get(); scene && scene->gameObject().activeSelf())
    PopUpEvent::Instance().OnExitClick(*scene);
  ShowShopOpenButton(false);
}
