#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

// The convex hull of its points in its object's local frame (units). Hulls of more than eight
// corners are split into several Box2D fixtures and still report as one collider; fewer than
// three distinct points, or points on one line, make no shape (a warning is logged).
class PolygonCollider final : public Collider {
 public:
  PolygonCollider() = default;
  explicit PolygonCollider(std::vector<glm::vec2> points);

  const std::vector<glm::vec2>& points() const { return points_; }
  void SetPoints(std::vector<glm::vec2> points);

  void Describe(ShapeSink& sink) const override;

 private:
  std::vector<glm::vec2> points_;
};

}  // namespace engine
