/*
 * Holds a circle's radius and centre and hands them to a ShapeSink; the setters report through
 * ShapeChanged so a live shape follows.
 */
#include "engine/physics/CircleCollider.h"

namespace engine {

CircleCollider::CircleCollider(float radius, const glm::vec3& center)
    : radius_(radius), center_(center) {}

void CircleCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

void CircleCollider::SetCenter(const glm::vec3& center) {
  center_ = center;
  ShapeChanged();
}

void CircleCollider::Describe(ShapeSink& sink) const {
  sink.Circle(glm::vec2(center_), radius_);
}

}  // namespace engine
