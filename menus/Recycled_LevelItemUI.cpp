/*
 * Runs one level card from filling to purchase. setItem copies the level into the card, draws it
 * and subscribes to coin changes; Update then reads ownership from the player store each frame and
 * redraws the lock, tint and play button from it. Taps branch on that same ownership to play, buy
 * or point to the coin shop, while the video path counts rewarded ads until the level unlocks. The
 * store is shared by all these paths, and taps and ads do nothing without it.
 */
#include "menus/Recycled_LevelItemUI.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "foundation/feedback/AudioManager.h"
#include "foundation/screens/NoticePanel.h"
#include "foundation/screens/NoticeTexts.h"
#include "foundation/screens/UISceneEvent.h"
#include "foundation/widgets/PriceText.h"
#include "foundation/wiring/CoinShopDoor.h"
#include "foundation/wiring/Seam.h"
#include "menus/LevelArt.h"
#include "menus/Recycled_MenuUIController.h"
#include "services/VelmoBridge.h"

namespace {

constexpr engine::Color kTintNone = engine::Color::white();
constexpr engine::Color kTintLocked{Recycled_LevelItemUI::kLockedTint,
                                    Recycled_LevelItemUI::kLockedTint,
                                    Recycled_LevelItemUI::kLockedTint, 1.0f};
// The card's local scale x in this open range is the size at which the list builds it.
constexpr float kListScaleMin = 0.25f;
constexpr float kListScaleMax = 0.4f;

// An unset reference is skipped, so a card object need not carry every element.
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void SetText(const engine::Ref<engine::Text>& label, std::string text) {
  if (label) label->text = std::move(text);
}

// A text of the catalogue, shown in the player's language (the text itself is the key).
void SetPhrase(const engine::Ref<engine::Text>& label, const std::string& phrase) {
  if (!label) return;
  label->text = phrase;
  label->localizationKey = phrase;
}

void Tint(const engine::Ref<engine::Image>& image, engine::Color color) {
  if (image) image->color = color;
}

void PlayEffect(ClipPtr AudioManager::*clip) {
  AudioManager& audio = AudioManager::Instance();
  audio.PlayAudioEffect(audio.*clip, 1.0f);
}

}  // namespace

void Recycled_LevelItemUI::setItem(int levelId, const std::string& /*name*/, int levelPrice,
                                   Recycled_MenuUIController& hub, const LevelTemplate& lv) {
  playerPersistentData = PlayerPersistentData::instance();
  id = levelId;
  price = levelPrice;
  menuUI = &hub;
  level = lv;
  SetPhrase(labelName, lv.levelName);
  SetPhrase(description, lv.Description);
  SetPhrase(descriptionMapLevel, lv.gameDifficulty);
  SetText(labelPrice, PriceText(price));
  if (sprItem) sprItem->sprite = LevelArt::Icon(lv);
  // Set before the first Owned() call below, which looks the level up by this key and `id`.
  itemString = lv.key();
  if (!playerPersistentData) {
    engine::Log::Error("level card: no player data store");
    return;
  }
  PlayerPersistentData& store = *playerPersistentData;
  // The glow marks a level that coins can buy now (a free one needs none).
  if (!Owned() && price > 0 && store.Coin() >= price) {
    EffectOn();
  } else {
    EffectOff();
  }
  // A free level is unlocked once: the next fill finds it owned and leaves the AmountUnlock count
  // alone.
  if (price == 0 && !Owned()) {
    store.unlockItem(itemString);
    store.SetAmountUnlock(store.AmountUnlock() + 1);
  }
  const bool owned = Owned();
  SetShown(locker, !owned);
  SetShown(playButton, owned);
  // Called directly so that the badge and video button match the present balance without waiting
  // for a change.
  OnCoinAmountChange(store.Coin());
  store.OnCoinChange.Subscribe(*this, [this](int coin) { OnCoinAmountChange(coin); });
}

bool Recycled_LevelItemUI::Owned() const {
  return playerPersistentData && playerPersistentData->hasShopItem(itemString, id);
}

void Recycled_LevelItemUI::Start() {
  rectranformMap = gameObject().GetComponent<engine::RectTransform>();
}

void Recycled_LevelItemUI::OnDestroy() {
  // The subscribed lambda holds a bare `this`, so it must be removed before the card goes away.
  if (playerPersistentData) playerPersistentData->OnCoinChange.UnsubscribeAll(*this);
}

void Recycled_LevelItemUI::Update() {
  if (!playerPersistentData) return;
  SetText(MapTotalAds, fmt::format("{}/{}", playerPersistentData->getTotalWatched(level.levelName),
                                   level.AdsToUnlock));
  // Polled rather than signalled, so an unlock made elsewhere shows on the card by its next
  // update.
  hasShopItem = Owned();
  // Both ends are excluded: a scale of 0.3 counts as list size, 0.25 and 0.4 do not.
  const float scale = transform().localScale().x;
  ShowOwnership(hasShopItem, scale > kListScaleMin && scale < kListScaleMax);
}

void Recycled_LevelItemUI::ShowOwnership(bool owned, bool atListSize) {
  SetShown(locker, !owned);
  SetShown(lockMap, !owned);
  Tint(ImgMapController, owned ? kTintNone : kTintLocked);
  // This runs each frame and so overrides the play button set by setItem and unlock(): an owned
  // card at list size hides it again.
  SetShown(playButton, owned && !atListSize);
  if (atListSize && !owned && ImgLocker) ImgLocker->SetEnabled(true);
}

void Recycled_LevelItemUI::OnCoinAmountChange(int coin) {
  // With a price of 500, 499 coins go on to the steps below and 500 stop here. A count of 14 plays
  // today still offers the video; 15 does not.
  if (coin >= price) return;
  if (playerPersistentData &&
      playerPersistentData->RewardedLevelPlayToday() < kRewardedLevelPlaysPerDay)
    SetShown(videoButton, true);
  Tint(sprPrice, {kGreyPrice, kGreyPrice, kGreyPrice, 1.0f});
}

void Recycled_LevelItemUI::EffectOn() {
  if (ImgEffect) ImgEffect->gameObject().SetActive(true);
  if (PaneNoEffect) PaneNoEffect->SetEnabled(false);
  Tint(ImgLocker, {1.0f, 1.0f, 1.0f, kGlowLockAlpha});
}

void Recycled_LevelItemUI::EffectOff() {
  if (ImgEffect) ImgEffect->gameObject().SetActive(false);
  if (PaneNoEffect) PaneNoEffect->SetEnabled(true);
  Tint(ImgLocker, kTintNone);
}

// Changes the display alone; the caller stores the ownership, or the next Update would show the
// lock again.
void Recycled_LevelItemUI::unlock() {
  EffectOff();
  SetShown(locker, false);
  SetShown(playButton, true);
}

void Recycled_LevelItemUI::ReCheckItem() {
  SetShown(locker, !Owned());
}

void Recycled_LevelItemUI::OnClickItem() {
  if (!playerPersistentData) return;
  if (Owned()) {
    PlayEffect(&AudioManager::btn_Click);
    if (menuUI) menuUI->LoadLevel(level, false);
    if (VelmoBridge* facade = VelmoBridge::instance()) facade->ShowInterstitial();
  } else if (!playerPersistentData->checkBuy(price)) {
    NotEnoughCoins();
  } else {
    // Reached once checkBuy has accepted the price; Buy makes no check of its own and relies on
    // the store being set.
    Buy();
  }
}

void Recycled_LevelItemUI::NotEnoughCoins() {
  // The coin shop's coin tab, where it stands; the level list then makes way for it.
  CoinShopDoor& shop = Seam<CoinShopDoor>::current();
  if (shop.open()) {
    shop.ShowCoinTab();
    if (UIScene* list =
            Recycled_MenuUIController::MenuScreen(Recycled_MenuUIController::kLevelListScreen))
      UISceneEvent::Instance().OnExitClick(*list);
  }
  // Shown whether or not the shop is open, so the player gets an answer in either case.
  NoticePanel::Instance().Show(NoticeTexts::kNotEnoughCoin);
}

void Recycled_LevelItemUI::Buy() {
  PlayEffect(&AudioManager::openMap);
  if (VelmoBridge* facade = VelmoBridge::instance())
    facade->LogEvent("spend_virtual_currency", EventParameters{{"virtual_currency_name", "gold"},
                                                               {"value", price},
                                                               {"item_name", itemString}});
  unlock();
  PlayerPersistentData& store = *playerPersistentData;
  store.unlockItem(itemString);
  store.SetAmountUnlock(store.AmountUnlock() + 1);
}

void Recycled_LevelItemUI::watchAdsForFreeTrial() {
  VelmoBridge* facade = VelmoBridge::instance();
  if (!facade || !playerPersistentData) return;
  // The count and the unlock are stored even if the card is gone when the ad closes.
  const engine::Ref<Recycled_LevelItemUI> card = this;
  const engine::Ref<PlayerPersistentData> store = playerPersistentData;
  // The key, name and count are copied because `itemString` and `level` die with the card.
  facade->ShowRewarded(
      [card, store, key = itemString, name = level.levelName, needed = level.AdsToUnlock] {
        if (!store) return;
        // With AdsToUnlock at 3, a stored 1 becomes 2 and returns; the next ad makes it 3 and
        // unlocks.
        const int watched = store->getTotalWatched(name) + 1;
        store->setTotalWatched(name, watched);
        if (watched < needed) return;
        store->unlockItem(key);
        if (card) card->unlock();
      });
}
