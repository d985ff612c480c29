#pragma once

#include "editor/EditingTool.h"

// Circles that turn the chosen object about its root.
class RotateCircles : public EditingTool {
 public:
  float dragScale = 1.0f;
  engine::Ref<engine::Transform> pivot;  // the chosen object's root

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
};

// The signed angle from a to b in degrees, counter-clockwise positive; 0 when either is zero.
float SignedAngle(glm::vec2 a, glm::vec2 b);
