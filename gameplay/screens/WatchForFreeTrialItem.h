#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/catalogue/items/ItemTemplate.h"
#include "foundation/screens/UIScene.h"

class Recycled_IngameShopUI;

// The free-trial offer of the run's scene: a doll or vehicle the player does not own, lent
// for two launches after a rewarded ad and put into the run at once; and the status line
// that shows the lent item and its plays left while the trial lasts.
class WatchForFreeTrialItem : public engine::Component {
 public:
  static constexpr int kTrialPlays = 2;

  // The first offer to wake (while it lives), or null.
  static WatchForFreeTrialItem* instance();

  // Set on the scene object.
  engine::Ref<UIScene> popUp;
  engine::Ref<Recycled_IngameShopUI> ingameShopUI;
  engine::Ref<engine::Image> iconItem;
  engine::Ref<engine::Text> desText;
  engine::Ref<engine::GameObject> itemStatus;  // the status line, shown while plays are left
  engine::Ref<engine::Text> itemNameTxt, timeRemainTxt;
  SHOP_TYPE type = SHOP_TYPE::DOLL;
  int id = 0;

  void Awake() override;
  void OnDestroy() override;

  // Opens the offer of `item` (a doll or a vehicle) and remembers it.
  void SetData(const ItemTemplate& item, SHOP_TYPE t);
  // The watch button: after a rewarded ad the item goes into the run and is lent for two
  // launches. Without a completed ad nothing is lent and the offer stays open.
  void ClickWatch();
  void ClickNo();
  // Shows the remembered item's plays left, or hides the line when none are left.
  void setTempItemStatusText();
  // " Watch for free trial " + the name + " twice", in the current language.
  static std::string OfferText(const std::string& itemName);
};
