#pragma once

#include <glm/glm.hpp>

namespace engine {

// An axis-aligned box in world space (game units).
struct Bounds {
  glm::vec3 center{0.0f};
  glm::vec3 extents{0.0f};  // half the size

  glm::vec3 min() const { return center - extents; }
  glm::vec3 max() const { return center + extents; }
  glm::vec3 size() const { return extents * 2.0f; }
};

}  // namespace engine
