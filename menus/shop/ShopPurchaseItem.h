#pragma once

#include "engine/core/Component.h"

// A coin-shop cell: the free offer grants kFreeCoins for a completed rewarded ad.
class ShopPurchaseItem : public engine::Component {
 public:
  static constexpr int kFreeCoins = 5000;

  // Shows a rewarded ad; its completion adds the coins (nothing else is shown).
  void ClickAds();
};
