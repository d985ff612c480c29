#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <optional>

#include "engine/core/Component.h"
#include "engine/physics/RaycastHit.h"

// A probe on one side of the map box that finds the outermost object on its side for the
// thumbnail: it sweeps a flat box across the map towards the middle.
class WallDetector : public engine::Component {
 public:
  enum class RaycastDirection { Up = 0, Down = 1, Left = 2, Right = 3 };

  inline static glm::vec2 mapSize{1000.0f, 750.0f};  // half the map box, game units
  static constexpr std::array<glm::vec2, 4> directionList{glm::vec2(0, 1), glm::vec2(0, -1),
                                                          glm::vec2(-1, 0), glm::vec2(1, 0)};

  RaycastDirection direction = RaycastDirection::Up;  // the way the probe sweeps
  glm::vec2 m_direction{0.0f, 1.0f};
  std::uint32_t layerMask = 0;
  std::optional<engine::RaycastHit> hit;
  glm::vec3 boxSize{1.0f};  // half extents of the sweep box
  float distance = 0.0f;

  glm::vec2 GetDirection() const { return m_direction; }

  void Awake() override;
  void Start() override;
  // The bound this probe finds: the hit's x for a left or right sweep, its y for an up or
  // down one; 0 when nothing is in reach.
  float Cast();
};
