#pragma once

#include <glm/glm.hpp>

#include "engine/physics/Collider.h"

namespace engine {

// A circle (the planar sphere) in its object's local frame (units).
class CircleCollider final : public Collider {
 public:
  CircleCollider() = default;
  explicit CircleCollider(float radius, const glm::vec3& center = glm::vec3(0.0f));

  float radius() const { return radius_; }
  void SetRadius(float radius);
  const glm::vec3& center() const { return center_; }
  void SetCenter(const glm::vec3& center);

  void Describe(ShapeSink& sink) const override;

 private:
  float radius_ = 0.5f;
  glm::vec3 center_{0.0f};
};

}  // namespace engine
