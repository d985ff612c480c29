#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "first_generation_ui/kit/KitSprite.h"
#include "foundation/catalogue/items/LevelTemplate.h"
#include "foundation/save/PlayerPersistentData.h"

class MenuUIController;

// A level card of the first-generation menu: the level's name, picture and price, a lock
// while it is not owned, the price badge green while the coins cover the price, and a video
// button that plays the level once on trial.
class LevelItemUI : public engine::Component {
 public:
  static constexpr float kIconHeight = 120.0f;  // taller pictures are scaled down to it
  static constexpr int kStartLevelId = 999;     // the card drawn with "startlevel"

  engine::Ref<PlayerPersistentData> playerPersistentData;  // set by setItem
  int id = 0;
  int price = 0;
  // Set on the card object.
  engine::Ref<engine::Text> labelName, labelPrice;
  engine::Ref<KitSprite> sprItem, sprPrice;
  engine::Ref<engine::GameObject> locker, priceButton, videoButton;
  engine::Ref<MenuUIController> menuUI;
  std::string itemString;
  LevelTemplate connectingLevelPrefab;

  // Fills the card for `level` (`name` is not used: the level's own name shows) and follows
  // the coins from now on.
  void setItem(int levelId, const std::string& name, int levelPrice, MenuUIController& menu,
               const LevelTemplate& level);
  // The price badge (and, while the coins fall short, the video button) for `coin` coins.
  void OnCoinAmountChange(int coin);
  // An owned level plays; a locked one is bought.
  void clickItem();
  // Plays the level once as a trial.
  void watchVideoFreeTrial();
  // The lock shows exactly while the level is not owned.
  void ReCheckItem();
  void unlock();
  bool owned() const;

  void OnDestroy() override;

 private:
  engine::SubscriptionId coinSubscription_;
};
