#pragma once

#include <glm/glm.hpp>

#include "engine/core/Ref.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// What a ray, box cast or point query found. Safe to keep across frames: the handles read none
// once their targets are gone.
struct RaycastHit {
  Ref<Collider> collider;
  Ref<Rigidbody> rigidbody;  // the collider's body; none for a static collider
  glm::vec3 point{0.0f};     // world position (units); z is the query's
  glm::vec3 normal{0.0f};    // surface normal at the point, facing the query
  float distance = 0.0f;     // along the query direction (units)

  // The body's transform, else the collider's; null when it is gone.
  Transform* transform() const;
};

}  // namespace engine
