#pragma once

namespace engine {
class Transform;
}
class Recycled_IngameShopUI;

// Builds the run's item picker on `canvas`: the pane (a title, a close button and a scrolling
// view of item cells, three to a row), the grid and cell templates, and the "Test_ShopItemUI"
// object that keeps the selection slots. The pane rests closed.
Recycled_IngameShopUI& BuildItemPicker(engine::Transform& canvas);
