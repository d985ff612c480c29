#pragma once

#include <string>

// The items the player could buy now, which light the affordable glow of item cells. The
// notice controller registers its list through Seam<ItemsCanBuy> once it stands; until then
// an item counts when it is not owned, not reward-only, has a price and the coins cover it.
class ItemsCanBuy {
 public:
  virtual ~ItemsCanBuy() = default;
  virtual bool Contains(const std::string& itemString, int price) const;
};
