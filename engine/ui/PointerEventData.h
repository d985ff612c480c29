#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

// What a pointer hit: the topmost raycast target, at a screen position.
struct RaycastResult {
  Ref<GameObject> gameObject;
  glm::vec2 screenPosition{0.0f};
};

// One pointer (a touch, or the mouse acting as one) as the event handlers see it. Positions
// are screen pixels with the origin at the lower left.
struct PointerEventData {
  int pointerId = 0;
  glm::vec2 position{0.0f};
  glm::vec2 delta{0.0f};        // since the last event of this pointer
  glm::vec2 scrollDelta{0.0f};  // wheel steps of a scroll event (y up: away)
  glm::vec2 pressPosition{0.0f};
  float clickTime = 0.0f;  // real time of the last press

  RaycastResult pointerCurrentRaycast;   // under the pointer now
  RaycastResult pointerPressRaycast;     // under the pointer at the press
  Ref<GameObject> pointerEnter;          // the object hovered (deepest)
  Ref<GameObject> pointerPress;          // the handler that took the press
  Ref<GameObject> rawPointerPress;       // the object hit at the press
  Ref<GameObject> pointerDrag;           // the handler of the drag
  std::vector<Ref<GameObject>> hovered;  // the hovered object and its ancestors

  bool eligibleForClick = false;
  bool dragging = false;
  bool useDragThreshold = true;  // a drag handler may clear it when the press starts
};

}  // namespace engine
