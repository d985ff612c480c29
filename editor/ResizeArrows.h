#pragma once

#include "editor/EditingTool.h"

// Four arrows that stretch the chosen object along one axis: the first two (sibling index 0
// and 1) the y axis, the others the x axis. The side opposite the dragged arrow stays put.
class ResizeArrows : public EditingTool {
 public:
  float dragScale = 1.0f;
  bool isXAxis = false;
  glm::vec2 directVector{0.0f};
  float tmp = 0.0f;  // the last growth

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
};

// Arrows that grow both axes of the chosen object at once.
class SquareResizeArrows : public EditingTool {
 public:
  float dragScale = 1.0f;
  glm::vec2 directVector{0.0f};
  float tmp = 0.0f;

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
};

// The growth of a drag along an arrow: the drag's share along `direction` (negative inwards)
// times dragScale times 0.1; 0 when either is zero.
float DragGrowth(glm::vec2 delta, glm::vec2 direction, float dragScale);
