#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/catalogue/items/LevelTemplate.h"
#include "foundation/lists/GridItem.h"
#include "foundation/lists/LevelCardClicks.h"
#include "foundation/save/PlayerPersistentData.h"

class Recycled_MenuUIController;

// One card of the level list: the level's name, texts, icon and price, a lock while it is
// not owned, a glow while it is affordable, and the rewarded ads watched toward it. The
// main tap plays an owned level or buys a locked one; the video button unlocks it after
// enough rewarded ads.
class Recycled_LevelItemUI : public GridItem, public LevelCardClicks {
 public:
  static constexpr float kGreyPrice = 0.5f;      // the price badge when coins fall short
  static constexpr float kLockedTint = 0.3773f;  // the picture of a locked level
  static constexpr float kGlowLockAlpha = 0.5f;  // the lock image under the glow

  engine::Ref<PlayerPersistentData> playerPersistentData;  // set by setItem
  int id = 0;
  int price = 0;

  // Set on the card object.
  engine::Ref<engine::Text> labelName, labelPrice;
  engine::Ref<engine::Image> sprItem, sprPrice;
  engine::Ref<engine::GameObject> locker, playButton, videoButton;
  engine::Ref<engine::Image> ImgMapController, ImgLocker, ImgEffect, PaneNoEffect;
  engine::Ref<engine::GameObject> lockMap;
  engine::Ref<engine::Text> description, descriptionMapLevel;
  engine::Ref<engine::Text> MapTotalAds;

  engine::Ref<Recycled_MenuUIController> menuUI;
  std::string itemString;  // the level's item key
  LevelTemplate level;
  engine::Ref<engine::RectTransform> rectranformMap;  // taken when the card starts
  bool hasShopItem = false;                           // ownership as of the last frame

  // Fills the card for `lv` (`name` is not used): texts, price, icon, glow, ownership (a
  // free level becomes owned at once) and the coin-change subscription.
  void setItem(int levelId, const std::string& name, int levelPrice, Recycled_MenuUIController& hub,
               const LevelTemplate& lv);

  void Start() override;
  // Follows ownership and the card's size: lock, tint, play button and ads count.
  void Update() override;
  void OnDestroy() override;

  // Owned: plays it behind an interstitial. Locked: buys it with coins, or sends the player
  // to the coin tab when they fall short.
  void OnClickItem() override;
  // A rewarded ad toward unlocking the level.
  void watchAdsForFreeTrial() override;
  // Shows the card as owned.
  void unlock();
  void ReCheckItem();
  void EffectOn();
  void EffectOff();
  const std::string& GetItemString() const { return itemString; }
  // Coins short of the price: offers the video button (while fewer than
  // kRewardedLevelPlaysPerDay rewarded level plays were counted today) and greys the price
  // badge.
  void OnCoinAmountChange(int coin);

  static constexpr int kRewardedLevelPlaysPerDay = 15;

 private:
  bool Owned() const;
  void ShowOwnership(bool owned, bool atListSize);
  void NotEnoughCoins();
  void Buy();
};
