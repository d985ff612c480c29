#pragma once

#include <string>
#include <vector>

#include "engine/core/Prefab.h"
#include "foundation/catalogue/items/ShopType.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// One template of the catalogue's pools: the item's values, readable without building it,
// and the builder of its object tree (empty while the kind is data only).
struct ItemTemplate {
  SHOP_TYPE kind = SHOP_TYPE::NONE;
  int id = 0;
  int price = 0;
  int totalWatchToUnlock = 0;
  std::string itemName;
  bool isHide = false;
  engine::Prefab prefab;

  std::string key() const { return ItemKey(kind, id); }

  // Builds a copy under `parent` and sets the values above on its InstantiateObject before
  // it wakes. Null when the template has no builder.
  engine::GameObject* Instantiate(engine::Transform* parent = nullptr) const;
};

// The first entry of `pool` with that id, or null.
const ItemTemplate* FindItem(const std::vector<ItemTemplate>& pool, int id);
