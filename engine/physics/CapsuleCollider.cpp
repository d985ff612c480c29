/*
 * Holds a capsule's dimensions, direction and centre and hands them to a ShapeSink; the setters
 * report through ShapeChanged so a live shape follows.
 */
#include "engine/physics/CapsuleCollider.h"

namespace engine {

CapsuleCollider::CapsuleCollider(float radius, float height, CapsuleDirection direction,
                                 const glm::vec3& center)
    : radius_(radius), height_(height), direction_(direction), center_(center) {}

void CapsuleCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
  height_ = height;
  ShapeChanged();
}

void CapsuleCollider::SetDirection(CapsuleDirection direction) {
  direction_ = direction;
  ShapeChanged();
}

void CapsuleCollider::SetCenter(const glm::vec3& center) {
  center_ = center;
  ShapeChanged();
}

void CapsuleCollider::Describe(ShapeSink& sink) const {
  // Height goes before radius here, the reverse of the constructor; both are floats, so a swap
  // would compile silently.
  sink.Capsule(glm::vec2(center_), height_, radius_, direction_);
}

}  // namespace engine
