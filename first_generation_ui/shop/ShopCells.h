#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "foundation/catalogue/items/ShopType.h"

// The cell grids of the earlier shops (a KitGrid inside a KitScrollView).
namespace shop_cells {

// The kind's name as the kit's sprite names start ("doll", "vehicle", "kit", "prop").
std::string SpritePrefix(SHOP_TYPE kind);

// Destroys every cell (child) of `grid`; they leave the layout at once.
void Clear(engine::GameObject& grid);
// Lays the cells out and brings the scroll view holding the grid back to its origin.
void Reposition(engine::GameObject& grid);

// The cells of `grid` (none without a grid) in grid order, those being destroyed left out.
template <class Cell>
std::vector<Cell*> CellsOf(const engine::GameObject* grid) {
  std::vector<Cell*> found;
  if (!grid) return found;
  const engine::Transform& t = grid->transform();
  for (int i = 0; i < t.childCount(); ++i) {
    engine::GameObject& child = t.GetChild(i)->gameObject();
    if (child.pendingDestroy()) continue;
    if (auto* cell = child.GetComponent<Cell>()) found.push_back(cell);
  }
  return found;
}

}  // namespace shop_cells
