/*
 * Stretches the chosen object while an arrow is dragged. A press stores the arrow and its
 * direction; each drag event then turns the pointer's movement into growth, scales the root and
 * shifts it. A drag without a held arrow or a root does nothing.
 */
#include "editor/ResizeArrows.h"

#include <cmath>

#include "engine/ui/PointerEventData.h"

// With a unit direction (1, 0), dragScale 1 and a delta of (10, 4), the growth is 1; a delta of
// (-10, 4) gives -1, a shrink.
float DragGrowth(glm::vec2 delta, glm::vec2 direction, float dragScale) {
  if (glm::length(delta) == 0.0f || glm::length(direction) == 0.0f) return 0.0f;
  // |delta| cos(angle) is the delta's share along the unit direction.
  return glm::dot(delta, direction) * dragScale * 0.1f;
}

void ResizeArrows::OnPointerDown(engine::PointerEventData& eventData) {
  engine::Transform* handle = PressedHandle(eventData);
  holding = handle;
  if (!handle) return;
  isXAxis = handle->GetSiblingIndex() > 1;
  directVector = DirectionTo(*handle);
}

void ResizeArrows::OnDrag(engine::PointerEventData& eventData) {
  engine::Transform* root = Root();
  if (!root || !holding) return;
  glm::vec3 scale = root->localScale();
  tmp = GrowAxis(scale, isXAxis ? 0 : 1, DragGrowth(eventData.delta, directVector, dragScale));
  root->SetLocalScale(scale);
  // Scaling works about the root, so moving it by half the growth keeps the far side in place. The
  // shift uses what GrowAxis returned, not what was asked for.
  root->SetLocalPosition(root->localPosition() + glm::vec3(directVector * tmp * 0.5f, 0.0f));
}

void SquareResizeArrows::OnPointerDown(engine::PointerEventData& eventData) {
  engine::Transform* handle = PressedHandle(eventData);
  holding = handle;
  if (handle) directVector = DirectionTo(*handle);
}

void SquareResizeArrows::OnDrag(engine::PointerEventData& eventData) {
  engine::Transform* root = Root();
  if (!root || !holding) return;
  glm::vec3 scale = root->localScale();
  float growth = DragGrowth(eventData.delta, directVector, dragScale);
  // Both axes by the same amount, as far as the tighter one allows.
  glm::vec3 probe = scale;
  // The trial runs on a copy because the two axes may accept different amounts; the one nearer
  // zero is then applied to the real scale on both.
  const float x = GrowAxis(probe, 0, growth);
  const float y = GrowAxis(probe, 1, growth);
  growth = std::abs(x) < std::abs(y) ? x : y;
  GrowAxis(scale, 0, growth);
  GrowAxis(scale, 1, growth);
  tmp = growth;
  root->SetLocalScale(scale);
  root->SetLocalPosition(root->localPosition() + glm::vec3(directVector * growth * 0.5f, 0.0f));
}
