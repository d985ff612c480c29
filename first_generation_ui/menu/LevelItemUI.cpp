/*
 * Binds one level to a card and keeps its lock and price badge in step with the player's records.
 * setItem stores the level and the player data that the other methods read, so it has to run
 * first. Taps go on to the menu, which loads the level, or buys it and then calls unlock on this
 * card.
 */
#include "first_generation_ui/menu/LevelItemUI.h"

#include "engine/core/Transform.h"
#include "first_generation_ui/ItemPurchase.h"
#include "first_generation_ui/menu/MenuUIController.h"
#include "menus/Recycled_LevelItemUI.h"

void LevelItemUI::setItem(int levelId, const std::string& /*name*/, int levelPrice,
                          MenuUIController& menu, const LevelTemplate& level) {
  playerPersistentData = PlayerPersistentData::instance();
  id = levelId;
  price = levelPrice;
  menuUI = menu;
  connectingLevelPrefab = level;
  if (labelName) labelName->text = level.levelName;
  if (labelPrice) labelPrice->text = std::to_string(price);
  if (sprItem) {
    sprItem->SetSprite(id == kStartLevelId ? "startlevel" : "level" + std::to_string(id));
    sprItem->MakePixelPerfect();
    const float height = sprItem->image().rectTransform().sizeDelta().y;
    // The scale shrinks but never enlarges: a height of 240 gives 120 / 240 = 0.5, while a height
    // of 90 stays at 1.
    const float scale = height > kIconHeight ? kIconHeight / height : 1.0f;
    sprItem->transform().SetLocalScale(glm::vec3(scale, scale, 1.0f));
  }
  itemString = level.key();
  // owned() reads the store, id and itemString, so all three must be set by now.
  ReCheckItem();
  if (!playerPersistentData) return;
  OnCoinAmountChange(playerPersistentData->Coin());
  // A refilled card keeps its one subscription; the callback reads the current price, so it need
  // not be renewed.
  if (coinSubscription_.empty())
    coinSubscription_ = playerPersistentData->OnCoinChange.Subscribe(
        *this, [this](int coin) { OnCoinAmountChange(coin); });
}

void LevelItemUI::OnCoinAmountChange(int coin) {
  if (coin >= price) {
    if (sprPrice) sprPrice->SetSprite("btn_xanh");
    return;
  }
  // Reached only while the coins fall short; the branch above leaves the video button as it was.
  if (videoButton && playerPersistentData)
    videoButton->SetActive(playerPersistentData->RewardedLevelPlayToday() <
                           Recycled_LevelItemUI::kRewardedLevelPlaysPerDay);
  if (sprPrice) sprPrice->SetSprite("btn_xam");
}

bool LevelItemUI::owned() const {
  return playerPersistentData && playerPersistentData->hasShopItem(itemString, id);
}

void LevelItemUI::clickItem() {
  if (!menuUI) return;
  if (owned())
    menuUI->LoadLevel(connectingLevelPrefab, false);
  else
    menuUI->ShowConfirmUnlock(itemString, price, *this);
}

void LevelItemUI::watchVideoFreeTrial() {
  if (menuUI) menuUI->LoadLevel(connectingLevelPrefab, true);
}

void LevelItemUI::ReCheckItem() {
  if (locker) locker->SetActive(!owned());
}

void LevelItemUI::unlock() {
  if (locker) locker->SetActive(false);
}

void LevelItemUI::OnDestroy() {
  if (PlayerPersistentData* store = playerPersistentData.get())
    store->OnCoinChange.Unsubscribe(coinSubscription_);
}
