#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class KitItem;
class UIScene;

// The booster popup: sells the kit of a kit cell for coins (`amount` units per purchase, at
// the price its label shows) or gives 3 for a rewarded ad.
class BuyBooster_DataLoad : public engine::Component {
 public:
  static constexpr int kFreeAmount = 3;

  // The first popup that woke, while it lives.
  static BuyBooster_DataLoad* instance();

  // Set on the popup.
  engine::Ref<engine::Text> title, description, price;
  std::vector<engine::Ref<engine::Image>> itemIcon;
  int amount = 1;  // units a purchase sells
  engine::Ref<UIScene> popup;

  engine::Ref<KitItem> item;  // the cell being sold
  bool isIngameShop = true;   // the cell is the run's (outside the inventory)

  void Awake() override;

  // Fills the popup from `cell` and opens it with the coin shop's open button shown.
  static void Offer(KitItem& cell);
  // Fills the popup: the cell's name, description, the price of `amount` units and its icon.
  void Load(KitItem& cell);
  // Sells `units` for coins (the buy buttons pass their amount); whether they were sold.
  bool Buy(int units);
  // Three units for a completed rewarded ad.
  void Free();
  // Closes the popup and hides the coin shop's open button.
  void Exit();
};
