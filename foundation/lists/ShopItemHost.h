#pragma once

#include <string>

#include "engine/core/Component.h"
#include "foundation/catalogue/items/ShopType.h"

namespace engine {
class Transform;
}
class Recycled_ShopItemUI;

// The screen that fills item cells and acts on their taps: the run's item picker or the
// menu's inventory. The cell lives in the foundation, its hosts above it.
class ShopItemHost : public engine::Component {
 public:
  // Applies an item (dolls, vehicles, kits and props; NONE does nothing).
  virtual void useItem(int id, SHOP_TYPE t) = 0;
  // A locked cell was tapped: buy the item with coins when they cover `price`.
  virtual void showUnlockDiaglog(const std::string& /*itemString*/, int /*price*/,
                                 Recycled_ShopItemUI& /*cell*/) {}
  // The list whose cells FindCurrentSelectedItem searches, or null.
  virtual engine::Transform* contentRect() const { return nullptr; }
};
