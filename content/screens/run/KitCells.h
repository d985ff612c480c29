#pragma once

#include <functional>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The kit grid: a column at the left of `canvas` with one cell per kit of the catalogue (KIT1
// to KIT3), each showing its stock and handing its kit id to `chooseKit` when tapped (the
// kit the doll carries at the next launch). An empty cell offers the booster popup.
struct KitGrid {
  engine::GameObject& column;  // the column's frame
  engine::GameObject& grid;    // the cells, shown before the launch
  engine::GameObject* kit2;    // the cell of KIT2 (the tutorial points at it), or null
};
KitGrid BuildKitGrid(engine::Transform& canvas, std::function<void(int id)> chooseKit);
