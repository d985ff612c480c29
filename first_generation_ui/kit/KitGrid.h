#pragma once

#include "engine/core/Component.h"

// A grid of the older widget kit: lays its active children out in cells, in sibling order,
// only when asked (Reposition), so that tweens may move them in between. Children hang from
// the grid's upper left corner, a row at a time; the grid's own height grows to its rows, so
// it can be a scroll view's content. Canvas units.
class KitGrid : public engine::Component {
 public:
  float cellWidth = 200.0f;
  float cellHeight = 200.0f;
  int maxPerLine = 0;  // cells in a row; 0: one row

  void Reposition();
};
