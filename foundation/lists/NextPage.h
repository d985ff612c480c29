#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

// Pages a grid sideways: each page moves it by pageSize, within [-fullSize, 0].
class NextPage : public engine::Component {
 public:
  float pageSize = 0.0f;
  float fullSize = 0.0f;
  engine::Ref<engine::RectTransform> grid;

  // Moves the grid one page in `dir` (+1 forward) in 0.5 s, out-back, on real time.
  void ChangePage(int dir);
};
