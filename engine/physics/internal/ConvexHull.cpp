/*
 * Turns a loose set of points into a clean convex polygon. Non-finite points are dropped, the rest
 * are sorted and near duplicates welded, then a lower and an upper chain are built and joined.
 * Cross decides every turn, and TwiceSignedArea feeds the last test, which rejects slivers. An
 * empty result is the only sign of failure.
 */
#include "engine/physics/internal/ConvexHull.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float Cross(glm::vec2 o, glm::vec2 a, glm::vec2 b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

}  // namespace

float TwiceSignedArea(std::span<const glm::vec2> points) {
  float area = 0.0f;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const glm::vec2 a = points[i];
    const glm::vec2 b = points[(i + 1) % points.size()];
    area += a.x * b.y - a.y * b.x;
  }
  return area;
}

std::vector<glm::vec2> ConvexHull(std::span<const glm::vec2> points, float weld) {
  std::vector<glm::vec2> sorted;
  sorted.reserve(points.size());
  for (glm::vec2 p : points)
    if (std::isfinite(p.x) && std::isfinite(p.y)) sorted.push_back(p);
  std::sort(sorted.begin(), sorted.end(),
            [](glm::vec2 a, glm::vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  std::vector<glm::vec2> unique;
  // Each point is compared with the kept ones only: at weld 0.1, x values 0, 0.06 and 0.12 leave 0
  // and 0.12.
  for (glm::vec2 p : sorted)
    if (std::none_of(unique.begin(), unique.end(),
                     [&](glm::vec2 q) { return glm::distance(p, q) < weld; }))
      unique.push_back(p);
  if (unique.size() < 3) return {};

  // Andrew's monotone chain; collinear corners are dropped (cross <= 0 pops).
  std::vector<glm::vec2> hull(2 * unique.size());
  std::size_t k = 0;
  for (glm::vec2 p : unique) {
    while (k >= 2 && Cross(hull[k - 2], hull[k - 1], p) <= 0.0f) --k;
    hull[k++] = p;
  }
  // The limit k + 1 stops the way back from popping corners of the finished lower chain.
  for (std::size_t i = unique.size() - 1, lower = k + 1; i-- > 0;) {
    const glm::vec2 p = unique[i];
    while (k >= lower && Cross(hull[k - 2], hull[k - 1], p) <= 0.0f) --k;
    hull[k++] = p;
  }
  hull.resize(k - 1);  // the last point repeats the first
  if (hull.size() < 3) return {};
  float extent = 0.0f;
  for (glm::vec2 p : hull) extent = std::max(extent, glm::distance(p, hull[0]));
  // The limit grows with the squared extent, so the test does not depend on the polygon's size.
  if (TwiceSignedArea(hull) <= 1e-6f * extent * extent) return {};
  return hull;
}

}  // namespace engine
