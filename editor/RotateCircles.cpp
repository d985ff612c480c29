/*
 * Turns the chosen object by the angle that a dragged circle sweeps around the overlay's centre.
 * The press stores the circle and the root, and each drag event adds its own small angle to the
 * root's z rotation.
 */
#include "editor/RotateCircles.h"

#include <cmath>

#include "engine/ui/PointerEventData.h"

namespace {
constexpr float kDegreesPerRadian = 57.29578f;
}

float SignedAngle(glm::vec2 a, glm::vec2 b) {
  if (glm::length(a) == 0.0f || glm::length(b) == 0.0f) return 0.0f;
  // The cross product gives the sign: from (1, 0) to (0, 1) it is 1 and the dot product 0, so the
  // result is 90; swapped, it is -90.
  return std::atan2(a.x * b.y - a.y * b.x, glm::dot(a, b)) * kDegreesPerRadian;
}

void RotateCircles::OnPointerDown(engine::PointerEventData& eventData) {
  holding = PressedHandle(eventData);
  pivot = Root();
}

void RotateCircles::OnDrag(engine::PointerEventData& eventData) {
  engine::Transform* root = pivot.get();
  const engine::Transform* circle = holding.get();
  if (!root || !circle) return;
  // In the overlay's plane, whose centre stands over the pivot.
  const glm::vec3 c = circle->position() - transform().position();
  const glm::vec2 a(c.x, c.y);
  const glm::vec2 b = a + eventData.delta * dragScale * 0.1f;
  glm::vec3 angles = root->localEulerAngles();
  angles.z += SignedAngle(a, b);
  root->SetLocalEulerAngles(angles);
}
