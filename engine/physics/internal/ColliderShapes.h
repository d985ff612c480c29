#pragma once

#include <box2d/box2d.h>

#include <glm/glm.hpp>
#include <span>
#include <vector>

#include "engine/physics/Bounds.h"
#include "engine/physics/ShapeSink.h"
#include "engine/physics/internal/PhysicsState.h"

namespace engine {

// One convex piece of a collider's shape (units, in the frame it was built for): a circle, or
// a counter-clockwise polygon of three to eight corners.
struct ShapePiece {
  bool circle = false;
  glm::vec2 center{0.0f};
  float radius = 0.0f;
  std::vector<glm::vec2> corners;
};

// Builds the pieces of a collider's shape, scaled, turned and moved by a frame. Bad geometry
// (a polygon without area, a value that is not finite) adds nothing and is counted in
// `rejected`.
class ColliderShapes final : public ShapeSink {
 public:
  explicit ColliderShapes(const ColliderFrame& frame) : frame_(frame) {}

  void Box(glm::vec2 center, glm::vec2 size) override;
  void Circle(glm::vec2 center, float radius) override;
  void Capsule(glm::vec2 center, float height, float radius, CapsuleDirection direction) override;
  void Polygon(std::span<const glm::vec2> points) override;

  const std::vector<ShapePiece>& pieces() const { return pieces_; }
  int rejected() const { return rejected_; }

  // The axis-aligned bounds of the pieces (a frame in world space gives world bounds).
  Bounds bounds(float z) const;
  // Adds one fixture per piece to `body`, in metres, polygons drawn in by Box2D's skin so the
  // skin ends on the outline. `def` gives everything but the shape.
  void CreateFixtures(b2Body& body, const b2FixtureDef& def, std::vector<b2Fixture*>& out) const;
  // Area (as mass at density 1), centroid and inertia about the frame's origin of the shape as
  // authored (metres); Box2D's own figures would be those of the drawn-in polygons.
  b2MassData MassData() const;

 private:
  glm::vec2 Place(glm::vec2 local) const;  // scaled local point into the frame
  void AddCircle(glm::vec2 center, float radius);
  void AddConvex(std::vector<glm::vec2> corners);

  ColliderFrame frame_;
  std::vector<ShapePiece> pieces_;
  int rejected_ = 0;
};

}  // namespace engine
