#pragma once

#include <glm/glm.hpp>

#include "engine/physics/Collider.h"

namespace engine {

// A box in its object's local frame (units; z is ignored).
class BoxCollider final : public Collider {
 public:
  BoxCollider() = default;
  explicit BoxCollider(const glm::vec3& size, const glm::vec3& center = glm::vec3(0.0f));

  const glm::vec3& size() const { return size_; }
  void SetSize(const glm::vec3& size);
  const glm::vec3& center() const { return center_; }
  void SetCenter(const glm::vec3& center);

  void Describe(ShapeSink& sink) const override;

 private:
  glm::vec3 size_{1.0f};
  glm::vec3 center_{0.0f};
};

}  // namespace engine
