/*
 * Holds a polygon collider's outline: SetPoints stores new points before calling ShapeChanged, and
 * Describe passes them to the sink.
 */
#include "engine/physics/PolygonCollider.h"

#include <utility>

namespace engine {

PolygonCollider::PolygonCollider(std::vector<glm::vec2> points) : points_(std::move(points)) {}

void PolygonCollider::SetPoints(std::vector<glm::vec2> points) {
  points_ = std::move(points);
  ShapeChanged();
}

void PolygonCollider::Describe(ShapeSink& sink) const {
  sink.Polygon(points_);
}

}  // namespace engine
