/*
 * Turns a catalogue template into a live object by running its builder and copying the template's
 * values onto the result, and finds templates by id with a linear scan.
 */
#include "foundation/catalogue/items/ItemTemplate.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "foundation/catalogue/items/InstantiateObject.h"

engine::GameObject* ItemTemplate::Instantiate(engine::Transform* parent) const {
  if (!prefab) return nullptr;
  // Opened before the build and held until the return, so the values below are in place before the
  // object wakes.
  engine::BuildScope scope;
  engine::GameObject* object = engine::Instantiate(prefab, parent);
  if (!object) return nullptr;
  if (auto* item = object->GetComponent<InstantiateObject>()) {
    item->price = price;
    item->id = id;
    item->totalWatchToUnlock = totalWatchToUnlock;
    item->itemName = itemName;
    item->isHide = isHide;
  }
  return object;
}

const ItemTemplate* FindItem(const std::vector<ItemTemplate>& pool, int id) {
  // The result points into `pool` itself, so it is valid only while that vector is alive and
  // unchanged.
  const auto it = std::find_if(pool.begin(), pool.end(),
                               [id](const ItemTemplate& item) { return item.id == id; });
  return it == pool.end() ? nullptr : &*it;
}
