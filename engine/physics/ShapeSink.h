#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <span>

namespace engine {

// Axis of a capsule in its object's local frame.
enum class CapsuleDirection : std::uint8_t { Horizontal, Vertical };

// Receives a collider's geometry in its object's local frame, in game units, before the
// object's scale: the physics layer turns it into Box2D fixtures and world bounds.
class ShapeSink {
 public:
  virtual ~ShapeSink() = default;
  virtual void Box(glm::vec2 center, glm::vec2 size) = 0;
  // Scaled by the larger of the object's x and y scales.
  virtual void Circle(glm::vec2 center, float radius) = 0;
  // `height` is the full length along `direction`, caps included; the radius follows the
  // scale across it.
  virtual void Capsule(glm::vec2 center, float height, float radius,
                       CapsuleDirection direction) = 0;
  // The convex hull of the points (any order, any count from three up).
  virtual void Polygon(std::span<const glm::vec2> points) = 0;
};

}  // namespace engine
