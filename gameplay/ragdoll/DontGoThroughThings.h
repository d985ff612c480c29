#pragma once

#include <cstdint>
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

// Keeps a fast body from passing through thin colliders between two steps: when it moved
// farther than its smallest half-size, a ray along the move finds what it skipped; a solid
// hit puts it back just before the surface, a trigger hit is told it was entered. A kinematic
// body is moved by code and not swept.
class DontGoThroughThings : public engine::Component {
 public:
  bool sendTriggerMessage = false;
  std::uint32_t layerMask = 0xFFFFFFFFu;
  float skinWidth = 0.1f;
  float minimumExtent = 0.0f;
  float partialExtent = 0.0f;
  float sqrMinimumExtent = 0.0f;
  glm::vec3 previousPosition{0.0f};
  engine::Ref<engine::Rigidbody> myRigidbody;
  engine::Ref<engine::Collider> myCollider;

  void Start() override;
  void FixedUpdate() override;
};
