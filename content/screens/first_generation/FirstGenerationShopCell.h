#pragma once

#include <glm/glm.hpp>

#include "engine/core/Prefab.h"

// The item cell of the earlier shops: a plain panel with the icon, the name, and the lock
// with the price on its price sprite. `Cell` is the shop's cell kind (ShopItemMenu in the
// menu, ShopItemUI in the run).
namespace first_generation_shop_cell {

inline constexpr glm::vec2 kSize{280.0f, 300.0f};

template <class Cell>
engine::Prefab Prefab();

}  // namespace first_generation_shop_cell
