/*
 * Finds one edge of the placed objects by sweeping a box through the physics scene. Awake and
 * Start derive the mask, box and reach from the chosen direction, and Cast uses them from the
 * probe's current position.
 */
#include "editor/WallDetector.h"

#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"

void WallDetector::Awake() {
  layerMask = engine::Layers::GetMask({"Ground", "Default"});
  m_direction = directionList[static_cast<std::size_t>(direction)];
}

void WallDetector::Start() {
  m_direction = directionList[static_cast<std::size_t>(direction)];
  const bool vertical = direction == RaycastDirection::Up || direction == RaycastDirection::Down;
  // The box is wide across the sweep and thin along it: an Up probe gets (1000, 1, 1) and travels
  // 750.
  boxSize = vertical ? glm::vec3(mapSize.x, 1.0f, 1.0f) : glm::vec3(1.0f, mapSize.y, 1.0f);
  distance = vertical ? mapSize.y : mapSize.x;
}

float WallDetector::Cast() {
  hit = engine::Physics::BoxCast(transform().position(), boxSize, glm::vec3(m_direction, 0.0f),
                                 0.0f, distance, layerMask);
  // A miss reads as 0, so four misses give a box without size, which ScreenshotHandler::Frame
  // replaces with the whole map box.
  if (!hit) return 0.0f;
  const bool vertical = direction == RaycastDirection::Up || direction == RaycastDirection::Down;
  return vertical ? hit->point.y : hit->point.x;
}
