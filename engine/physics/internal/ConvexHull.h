#pragma once

#include <glm/glm.hpp>
#include <span>
#include <vector>

namespace engine {

// The convex hull of the points, counter-clockwise, without repeated or collinear corners.
// Points closer than `weld` count as one. Empty when fewer than three corners remain or the
// hull has (almost) no area.
std::vector<glm::vec2> ConvexHull(std::span<const glm::vec2> points, float weld);

// Twice the signed area of a polygon (positive when counter-clockwise).
float TwiceSignedArea(std::span<const glm::vec2> points);

}  // namespace engine
