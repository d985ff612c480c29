#pragma once

#include <glm/glm.hpp>

#include "engine/physics/Collider.h"

namespace engine {

// A capsule in its object's local frame: `height` is the full length, caps included (units).
// It is made of several Box2D fixtures but reports contacts as one collider.
class CapsuleCollider final : public Collider {
 public:
  CapsuleCollider() = default;
  CapsuleCollider(float radius, float height,
                  CapsuleDirection direction = CapsuleDirection::Vertical,
                  const glm::vec3& center = glm::vec3(0.0f));

  float radius() const { return radius_; }
  void SetRadius(float radius);
  float height() const { return height_; }
  void SetHeight(float height);
  CapsuleDirection direction() const { return direction_; }
  void SetDirection(CapsuleDirection direction);
  const glm::vec3& center() const { return center_; }
  void SetCenter(const glm::vec3& center);

  void Describe(ShapeSink& sink) const override;

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
  CapsuleDirection direction_ = CapsuleDirection::Vertical;
  glm::vec3 center_{0.0f};
};

}  // namespace engine
