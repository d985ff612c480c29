/*
 * Empties and lays out the cell grids of the shops, and turns an item kind into a lower-case
 * sprite prefix.
 */
#include "first_generation_ui/shop/ShopCells.h"

#include <algorithm>
#include <cctype>

#include "first_generation_ui/kit/KitGrid.h"
#include "first_generation_ui/kit/KitScrollView.h"

namespace shop_cells {

std::string SpritePrefix(SHOP_TYPE kind) {
  std::string name(ShopTypeName(kind));
  // The lambda takes an unsigned char because std::tolower is undefined for negative values other
  // than EOF.
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return name;
}

void Clear(engine::GameObject& grid) {
  engine::Transform& cells = grid.transform();
  // Runs from the last child down, so the indices still to visit hold even if a child leaves the
  // list.
  for (int i = cells.childCount() - 1; i >= 0; --i) {
    engine::GameObject& cell = cells.GetChild(i)->gameObject();
    cell.SetActive(false);
    engine::Object::Destroy(&cell);
  }
}

void Reposition(engine::GameObject& grid) {
  if (auto* layout = grid.GetComponent<KitGrid>()) layout->Reposition();
  if (auto* view = grid.GetComponentInParent<KitScrollView>()) {
    view->ResetPosition();
    view->ClearClipOffset();
  }
}

}  // namespace shop_cells
