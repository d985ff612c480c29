/*
 * Collects a collider's shapes as pieces, circles and convex polygons of at most eight corners,
 * and turns them into Box2D fixtures. The shape calls apply the scale, angle and offset of frame_
 * and store the pieces in game units. The bounds, the fixtures and the mass data are all read from
 * those pieces, so the shapes have to be described first. Metres come in only when a piece becomes
 * a Box2D shape.
 */
#include "engine/physics/internal/ColliderShapes.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics/internal/B2Convert.h"
#include "engine/physics/internal/ConvexHull.h"
#include "engine/physics/internal/Finite.h"

namespace engine {
namespace {

// Box2D's slop in game units, as pieces are measured before they are converted.
constexpr float kWeldUnits = b2_linearSlop * kUnitsPerMeter;

glm::vec2 Rotate(glm::vec2 v, float angle) {
  const float c = std::cos(angle), s = std::sin(angle);
  return {c * v.x - s * v.y, s * v.x + c * v.y};
}

// Corners moved inwards by `inset` along their edges' normals (metres), or nothing when the
// polygon is too small for it (an edge would vanish or turn round).
std::vector<b2Vec2> Inset(const std::vector<b2Vec2>& corners, float inset) {
  const std::size_t n = corners.size();
  std::vector<b2Vec2> normals(n);
  for (std::size_t i = 0; i < n; ++i) {
    b2Vec2 edge = corners[(i + 1) % n] - corners[i];
    edge.Normalize();
    // Points outwards only when the corners run counterclockwise.
    normals[i] = b2Vec2(edge.y, -edge.x);
  }
  std::vector<b2Vec2> out(n);
  for (std::size_t i = 0; i < n; ++i) {
    const b2Vec2 n1 = normals[(i + n - 1) % n], n2 = normals[i];
    // Dividing by this puts the new corner at `inset` from both edges. At a right angle the
    // normals (1, 0) and (0, 1) give d = 1, so the corner moves by `inset` along each axis. Near
    // zero the edges fold back on each other and the corner would shoot far away.
    const float d = 1.0f + b2Dot(n1, n2);
    if (d < 1e-3f) return {};
    out[i] = corners[i] - (inset / d) * (n1 + n2);
  }
  for (std::size_t i = 0; i < n; ++i) {
    const b2Vec2 before = corners[(i + 1) % n] - corners[i];
    const b2Vec2 after = out[(i + 1) % n] - out[i];
    // An edge that now runs backwards means the inset passed the middle of the polygon.
    if (b2Dot(before, after) <= 0.0f || after.Length() < 2.0f * b2_linearSlop) return {};
  }
  return out;
}

// Box2D welds corners closer than half a slop and then needs three and some area.
bool UsableByBox2D(const std::vector<b2Vec2>& corners) {
  if (corners.size() < 3 || corners.size() > b2_maxPolygonVertices) return false;
  for (std::size_t i = 0; i < corners.size(); ++i)
    if (b2Distance(corners[i], corners[(i + 1) % corners.size()]) < 2.0f * b2_linearSlop)
      return false;
  float area = 0.0f;
  for (std::size_t i = 0; i < corners.size(); ++i)
    area += b2Cross(corners[i], corners[(i + 1) % corners.size()]);
  // The sum is twice the signed area: 2 for a unit square, and negative for clockwise corners,
  // which are refused too.
  return area > 100.0f * b2_epsilon;
}

}  // namespace

glm::vec2 ColliderShapes::Place(glm::vec2 local) const {
  // The scale comes before the turn, so that it acts along the object's own axes.
  return frame_.offset + Rotate(local * frame_.scale, frame_.angle);
}

void ColliderShapes::AddCircle(glm::vec2 center, float radius) {
  if (!Finite(center) || !Finite(radius)) {
    ++rejected_;
    return;
  }
  ShapePiece piece;
  piece.circle = true;
  piece.center = center;
  piece.radius = radius;
  pieces_.push_back(std::move(piece));
}

void ColliderShapes::AddConvex(std::vector<glm::vec2> corners) {
  // Leaves nothing when the points span no area; the shape then counts as rejected.
  std::vector<glm::vec2> hull = ConvexHull(corners, kWeldUnits * 0.5f);
  if (hull.empty()) {
    ++rejected_;
    return;
  }
  // A fan of pieces of at most eight corners, all sharing the first corner.
  const std::size_t n = hull.size();
  // Each piece holds the first corner and up to seven more. Twelve corners give 0 with 1 to 7,
  // then 0 with 7 to 11; corner 7 is in both, so the pieces meet along an edge without a gap.
  const std::size_t span = b2_maxPolygonVertices - 2;
  for (std::size_t first = 1; first + 1 < n;) {
    const std::size_t last = std::min(first + span, n - 1);
    ShapePiece piece;
    piece.corners.push_back(hull[0]);
    for (std::size_t i = first; i <= last; ++i) piece.corners.push_back(hull[i]);
    pieces_.push_back(std::move(piece));
    first = last;
  }
}

void ColliderShapes::Box(glm::vec2 center, glm::vec2 size) {
  // A mirrored object has a negative scale; the size drops the sign while the centre below keeps
  // it.
  const glm::vec2 half = glm::abs(size * frame_.scale) * 0.5f;
  const glm::vec2 c = center * frame_.scale;
  std::vector<glm::vec2> corners;
  for (glm::vec2 sign : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)})
    corners.push_back(frame_.offset + Rotate(c + sign * half, frame_.angle));
  AddConvex(std::move(corners));
}

void ColliderShapes::Circle(glm::vec2 center, float radius) {
  const float scale = std::max(std::abs(frame_.scale.x), std::abs(frame_.scale.y));
  AddCircle(Place(center), std::abs(radius) * scale);
}

void ColliderShapes::Capsule(glm::vec2 center, float height, float radius,
                             CapsuleDirection direction) {
  const bool vertical = direction == CapsuleDirection::Vertical;
  const glm::vec2 axis = vertical ? glm::vec2(0, 1) : glm::vec2(1, 0);
  const glm::vec2 across = vertical ? glm::vec2(1, 0) : glm::vec2(0, 1);
  const float axisScale = std::abs(vertical ? frame_.scale.y : frame_.scale.x);
  const float acrossScale = std::abs(vertical ? frame_.scale.x : frame_.scale.y);
  const float r = std::abs(radius) * acrossScale;
  // From the middle to each cap's centre: a scaled height of 4 and radius of 1 give 1. A height
  // below twice the radius gives 0, which leaves a single circle.
  const float half = std::max(FiniteOr(std::abs(height) * axisScale * 0.5f - r, 0.0f), 0.0f);
  const glm::vec2 c = center * frame_.scale;
  auto place = [&](glm::vec2 p) { return frame_.offset + Rotate(p, frame_.angle); };
  if (half < kWeldUnits) {
    AddCircle(place(c), r);
    return;
  }
  AddCircle(place(c + axis * half), r);
  AddCircle(place(c - axis * half), r);
  // The rectangle between the caps, as wide as they are, so its long sides run on into the
  // circles.
  AddConvex({place(c - axis * half - across * r), place(c + axis * half - across * r),
             place(c + axis * half + across * r), place(c - axis * half + across * r)});
}

void ColliderShapes::Polygon(std::span<const glm::vec2> points) {
  std::vector<glm::vec2> corners;
  corners.reserve(points.size());
  for (glm::vec2 p : points) corners.push_back(Place(p));
  AddConvex(std::move(corners));
}

Bounds ColliderShapes::bounds(float z) const {
  // Without pieces the limits below would stay inverted, so the result is a point at the offset.
  if (pieces_.empty()) return Bounds{glm::vec3(frame_.offset, z), glm::vec3(0.0f)};
  glm::vec2 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
  for (const ShapePiece& piece : pieces_) {
    if (piece.circle) {
      lo = glm::min(lo, piece.center - piece.radius);
      hi = glm::max(hi, piece.center + piece.radius);
    }
    for (glm::vec2 p : piece.corners) {
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
    }
  }
  return Bounds{glm::vec3((lo + hi) * 0.5f, z), glm::vec3((hi - lo) * 0.5f, 0.0f)};
}

namespace {

b2CircleShape CircleOf(const ShapePiece& piece) {
  b2CircleShape circle;
  circle.m_p = ToB2(piece.center);
  // Keeps a tiny or zero radius from making a circle without size.
  circle.m_radius = std::max(ToB2(piece.radius), b2_linearSlop);
  return circle;
}

// The polygon in metres; `inset` draws it in by Box2D's skin.
b2PolygonShape PolygonOf(const ShapePiece& piece, bool inset) {
  std::vector<b2Vec2> corners;
  for (glm::vec2 p : piece.corners) corners.push_back(ToB2(p));
  // Box2D surrounds polygons with a skin of this radius, so the core is drawn in by as much and
  // the outline ends up where the collider's is. When that fails, the full corners are used.
  std::vector<b2Vec2> drawnIn = inset ? Inset(corners, b2_polygonRadius) : std::vector<b2Vec2>{};
  const std::vector<b2Vec2>& use = UsableByBox2D(drawnIn) ? drawnIn : corners;
  b2PolygonShape polygon;
  if (UsableByBox2D(use)) {
    polygon.Set(use.data(), static_cast<int32>(use.size()));
    return polygon;
  }
  // Too small for Box2D's polygon rules: the smallest box round its centre.
  b2Vec2 lo = corners[0], hi = corners[0];
  for (const b2Vec2& p : corners) {
    lo = b2Min(lo, p);
    hi = b2Max(hi, p);
  }
  // Each half side is at least one slop, so even corners in a single spot give a box with area.
  const b2Vec2 half = b2Max(0.5f * (hi - lo), b2Vec2(b2_linearSlop, b2_linearSlop));
  polygon.SetAsBox(half.x, half.y, 0.5f * (lo + hi), 0.0f);
  return polygon;
}

}  // namespace

void ColliderShapes::CreateFixtures(b2Body& body, const b2FixtureDef& def,
                                    std::vector<b2Fixture*>& out) const {
  b2FixtureDef fixture = def;
  for (const ShapePiece& piece : pieces_) {
    if (piece.circle) {
      const b2CircleShape circle = CircleOf(piece);
      // The local shape may go at the end of the block because CreateFixture clones it.
      fixture.shape = &circle;
      out.push_back(body.CreateFixture(&fixture));
    } else {
      const b2PolygonShape polygon = PolygonOf(piece, true);
      fixture.shape = &polygon;
      out.push_back(body.CreateFixture(&fixture));
    }
  }
}

b2MassData ColliderShapes::MassData() const {
  b2MassData total{0.0f, b2Vec2(0.0f, 0.0f), 0.0f};
  for (const ShapePiece& piece : pieces_) {
    b2MassData part;
    if (piece.circle)
      CircleOf(piece).ComputeMass(&part, 1.0f);
    else
      PolygonOf(piece, false).ComputeMass(&part, 1.0f);
    total.mass += part.mass;
    // Weighted by mass and divided at the end: 1 at x = 0 and 3 at x = 4 give 12 / 4 = 3. The
    // inertias are all about the same origin, so they simply add up.
    total.center += part.mass * part.center;
    total.I += part.I;
  }
  // With no pieces the mass is zero and the centre stays at the origin.
  if (total.mass > 0.0f) total.center *= 1.0f / total.mass;
  return total;
}

}  // namespace engine
