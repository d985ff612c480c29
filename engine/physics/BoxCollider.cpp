/*
 * Holds a box's size and centre and hands their x and y to a ShapeSink; the setters report through
 * ShapeChanged so a live shape follows.
 */
#include "engine/physics/BoxCollider.h"

namespace engine {

BoxCollider::BoxCollider(const glm::vec3& size, const glm::vec3& center)
    : size_(size), center_(center) {}

void BoxCollider::SetSize(const glm::vec3& size) {
  size_ = size;
  ShapeChanged();
}

void BoxCollider::SetCenter(const glm::vec3& center) {
  center_ = center;
  ShapeChanged();
}

void BoxCollider::Describe(ShapeSink& sink) const {
  sink.Box(glm::vec2(center_), glm::vec2(size_));
}

}  // namespace engine
