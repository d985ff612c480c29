#pragma once

#include "engine/core/Component.h"

// Base of everything the player can buy: the price in coins (set on the template).
class ItemBuyByCoin : public engine::Component {
 public:
  int price = 0;
};
