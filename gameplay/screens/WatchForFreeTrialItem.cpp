/*
 * Offers an item for trial and keeps the status line of the lent one up to date. SetData stores
 * the item's name and key under the player keys; the ad callback lends by that stored key, and the
 * status line reads both back, so it does not depend on this object's `id` and `type`. The run can
 * ask for a refresh of the line through the hook subscribed in Awake.
 */
#include "gameplay/screens/WatchForFreeTrialItem.h"

#include "engine/ui/TextLanguage.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/lists/ItemIcons.h"
#include "foundation/save/PlayerKeys.h"
#include "foundation/save/PlayerPersistentData.h"
#include "foundation/screens/PopUpEvent.h"
#include "foundation/wiring/Seam.h"
#include "gameplay/run/RunHooks.h"
#include "gameplay/screens/Recycled_IngameShopUI.h"
#include "gameplay/screens/RunScreenDoors.h"

namespace {

engine::Ref<WatchForFreeTrialItem> gInstance;

constexpr const char* kOfferPhrase = "watchfreetrial";  // " Watch for free trial {0} twice"

}  // namespace

WatchForFreeTrialItem* WatchForFreeTrialItem::instance() {
  return gInstance.get();
}

void WatchForFreeTrialItem::Awake() {
  // An instance already marked for destruction gives way, so an offer waking while the old one is
  // being removed still registers.
  if (!gInstance || gInstance->gameObject().pendingDestroy()) gInstance = this;
  RunHooks::refreshTrialLabel().Subscribe(*this, [this] { setTempItemStatusText(); });
}

void WatchForFreeTrialItem::OnDestroy() {
  RunHooks::refreshTrialLabel().UnsubscribeAll(*this);
}

std::string WatchForFreeTrialItem::OfferText(const std::string& itemName) {
  std::string text = engine::TextLanguage::Translate(kOfferPhrase);
  // An untranslated phrase comes back as its own key; the English text then stands in. With the
  // name "Bike" it reads " Watch for free trial Bike twice".
  if (text == kOfferPhrase) text = " Watch for free trial {0} twice";
  const std::string name = engine::TextLanguage::Translate(itemName);
  if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, name);
  return text;
}

void WatchForFreeTrialItem::SetData(const ItemTemplate& item, SHOP_TYPE t) {
  type = t;
  id = item.id;
  if (popUp) PopUpEvent::Instance().OnOpenClick(*popUp);
  if (const GameData* data = GameData::instance(); data && iconItem) {
    // Vehicle icons are looked up one above the item's id: vehicle 3 asks for 4, doll 3 for 3.
    iconItem->sprite =
        item_icons::Sprite(*data, t, t == SHOP_TYPE::VEHICLE ? item.id + 1 : item.id);
    iconItem->preserveAspect = true;
  }
  if (desText) desText->text = OfferText(item.itemName);
  WriteKey(player_keys::TempItemName, item.itemName);
  WriteKey(player_keys::TempItemString, ItemKey(t, item.id));
}

void WatchForFreeTrialItem::ClickWatch() {
  // The ad finishes on a later frame, when this offer may be gone; the callback therefore holds a
  // Ref and tests it instead of capturing `this`.
  const engine::Ref<WatchForFreeTrialItem> self = this;
  Seam<RunScreenDoors>::current().ShowRewarded([self] {
    WatchForFreeTrialItem* offer = self.get();
    if (!offer) return;
    if (Recycled_IngameShopUI* picker = offer->ingameShopUI.get())
      picker->useItem(offer->id, offer->type);
    if (PlayerPersistentData* store = PlayerPersistentData::instance())
      store->tempUnlockItem(ReadKey(player_keys::TempItemString), kTrialPlays);
    if (offer->popUp) PopUpEvent::Instance().OnExitClick(*offer->popUp);
    // Comes after the unlock, so the line already counts the plays just lent.
    offer->setTempItemStatusText();
  });
}

void WatchForFreeTrialItem::ClickNo() {
  if (popUp && popUp->gameObject().activeSelf()) PopUpEvent::Instance().OnExitClick(*popUp);
}

void WatchForFreeTrialItem::setTempItemStatusText() {
  const PlayerPersistentData* store = PlayerPersistentData::instance();
  // Without a player data store the count is 0, which hides the line.
  const int plays = store ? store->getRemainTempItem(ReadKey(player_keys::TempItemString)) : 0;
  if (engine::GameObject* line = itemStatus.get()) line->SetActive(plays > 0);
  if (plays <= 0) return;
  if (timeRemainTxt) timeRemainTxt->text = std::to_string(plays);
  if (itemNameTxt) {
    const std::string name = ReadKey(player_keys::TempItemName);
    itemNameTxt->text = name;
    itemNameTxt->localizationKey = name;
  }
}
