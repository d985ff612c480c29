// The queries of Physics: rays, overlaps, point picks and box casts.
#include <box2d/b2_distance.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastBatch.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/B2Convert.h"
#include "engine/physics/internal/Finite.h"
#include "engine/physics/internal/WorldCore.h"

namespace engine {
namespace {

struct QueryFilter {
  std::uint32_t mask;
  bool triggers;

  Collider* Accept(b2Fixture& fixture) const {
    if (fixture.IsSensor() && !triggers) return nullptr;
    Collider* c = WorldCore::ColliderOf(fixture);
    if (!c) return nullptr;
    return (mask >> c->gameObject().layer()) & 1u ? c : nullptr;
  }
};

QueryFilter FilterFor(const WorldCore& world, std::uint32_t mask, QueryTriggerInteraction q) {
  const bool triggers = q == QueryTriggerInteraction::UseGlobal
                            ? world.queriesHitTriggers
                            : q == QueryTriggerInteraction::Collide;
  return QueryFilter{mask, triggers};
}

// How far from `origin` the farthest fixture can be (metres), to bound an endless query.
float Reach(b2World& world, b2Vec2 origin) {
  float reach = 0.0f;
  for (b2Body* body = world.GetBodyList(); body; body = body->GetNext())
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
      for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child) {
        const b2AABB& box = f->GetAABB(child);
        const b2Vec2 far = b2Max(b2Abs(box.lowerBound - origin), b2Abs(box.upperBound - origin));
        reach = std::max(reach, far.Length());
      }
  return reach + 1.0f;
}

// Distance (metres) from a point to the nearest child of a fixture; 0 inside it.
float DistanceTo(b2Vec2 point, const b2Fixture& fixture) {
  b2CircleShape dot;
  dot.m_radius = 0.0f;
  b2DistanceInput input;
  input.proxyA.Set(&dot, 0);
  input.transformA.Set(point, 0.0f);
  input.transformB = fixture.GetBody()->GetTransform();
  input.useRadii = true;
  float best = std::numeric_limits<float>::max();
  for (int32 child = 0; child < fixture.GetShape()->GetChildCount(); ++child) {
    input.proxyB.Set(fixture.GetShape(), child);
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    best = std::min(best, output.distance);
  }
  return best;
}

// Colliders whose fixtures overlap `shape` at `xf`, with their distance from `center`.
class OverlapCollector final : public b2QueryCallback {
 public:
  OverlapCollector(QueryFilter filter, const b2Shape& shape, const b2Transform& xf, b2Vec2 center)
      : filter_(filter), shape_(shape), xf_(xf), center_(center) {}

  bool ReportFixture(b2Fixture* fixture) override {
    Collider* c = filter_.Accept(*fixture);
    if (!c) return true;
    for (int32 child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
      if (!b2TestOverlap(&shape_, 0, fixture->GetShape(), child, xf_,
                         fixture->GetBody()->GetTransform()))
        continue;
      const float distance = DistanceTo(center_, *fixture);
      auto it = std::find_if(found.begin(), found.end(),
                             [c](const auto& entry) { return entry.first == c; });
      if (it == found.end())
        found.emplace_back(c, distance);
      else
        it->second = std::min(it->second, distance);
      break;
    }
    return true;
  }

  std::vector<std::pair<Collider*, float>> found;

 private:
  QueryFilter filter_;
  const b2Shape& shape_;
  const b2Transform& xf_;
  b2Vec2 center_;
};

std::vector<Collider*> Overlap(const b2Shape& shape, const b2Transform& xf, std::uint32_t mask,
                               QueryTriggerInteraction triggers) {
  if (!std::isfinite(xf.p.x) || !std::isfinite(xf.p.y) || !std::isfinite(xf.q.s)) return {};
  WorldCore& world = WorldCore::Current();
  world.SyncTransforms();
  OverlapCollector collector(FilterFor(world, mask, triggers), shape, xf, xf.p);
  b2AABB box;
  shape.ComputeAABB(&box, xf, 0);
  world.world().QueryAABB(&collector, box);
  std::stable_sort(collector.found.begin(), collector.found.end(),
                   [](const auto& a, const auto& b) { return a.second < b.second; });
  std::vector<Collider*> out;
  for (const auto& [c, distance] : collector.found) out.push_back(c);
  return out;
}

std::vector<Collider*> PointColliders(const glm::vec3& point, std::uint32_t mask,
                                      QueryTriggerInteraction triggers) {
  b2CircleShape dot;
  dot.m_radius = 0.0f;
  b2Transform xf;
  xf.Set(ToB2(point), 0.0f);
  std::vector<Collider*> out = Overlap(dot, xf, mask, triggers);
  std::stable_sort(out.begin(), out.end(), [](const Collider* a, const Collider* b) {
    return a->transform().position().z < b->transform().position().z;
  });
  return out;
}

// How far along a ray (units, `length` in all) a hit at `fraction` of it lies.
float HitDistance(const b2Fixture& fixture, glm::vec2 normal, float fraction, float length,
                  glm::vec2 direction) {
  float distance = fraction * length;
  if (fixture.GetType() == b2Shape::e_polygon) {
    // The ray met the polygon's core; the outline lies one skin further out.
    const float facing = std::max(std::abs(glm::dot(normal, direction)), 0.25f);
    distance = std::max(0.0f, distance - FromB2(b2_polygonRadius) / facing);
  }
  return distance;
}

// The segment a ray cast tests (metres): from the origin, `reach` units along `unit`.
struct RaySegment {
  b2Vec2 start, end;
  RaySegment(const glm::vec3& origin, glm::vec2 unit, float reach)
      : start(ToB2(origin)), end(ToB2(glm::vec2(origin) + unit * reach)) {}
};

// The nearest hit of every collider along a ray.
class RayCollector final : public b2RayCastCallback {
 public:
  RayCollector(QueryFilter filter, glm::vec2 direction, float length)
      : filter_(filter), direction_(direction), length_(length) {}

  float ReportFixture(b2Fixture* fixture, const b2Vec2& /*point*/, const b2Vec2& normal,
                      float fraction) override {
    Collider* c = filter_.Accept(*fixture);
    if (!c) return -1.0f;
    const glm::vec2 n(normal.x, normal.y);
    const float distance = HitDistance(*fixture, n, fraction, length_, direction_);
    auto it = std::find_if(hits.begin(), hits.end(),
                           [c](const RaycastHit& h) { return h.collider.get() == c; });
    if (it == hits.end())
      it = hits.insert(hits.end(), RaycastHit{});
    else if (it->distance <= distance)
      return 1.0f;
    it->collider = c;
    it->normal = glm::vec3(n, 0.0f);
    it->distance = distance;
    return 1.0f;
  }

  std::vector<RaycastHit> hits;

 private:
  QueryFilter filter_;
  glm::vec2 direction_;
  float length_;
};

std::vector<RaycastHit> CastRay(const glm::vec3& origin, const glm::vec3& direction,
                                float maxDistance, std::uint32_t mask,
                                QueryTriggerInteraction triggers) {
  const glm::vec2 flat(direction);
  const float length = glm::length(flat);
  std::vector<RaycastHit> hits;
  if (!Finite(origin) || !Finite(flat)) return hits;
  if (!(length > 1e-6f) || !(maxDistance > 0.0f)) {
    // A point query: the colliders under the origin, at distance 0.
    const glm::vec3 normal = length > 1e-6f ? glm::vec3(-flat / length, 0.0f) : glm::vec3(0.0f);
    for (Collider* c : PointColliders(origin, mask, triggers)) {
      RaycastHit hit;
      hit.collider = c;
      hit.point = origin;
      hit.normal = normal;
      hits.push_back(hit);
    }
  } else {
    WorldCore& world = WorldCore::Current();
    world.SyncTransforms();
    const glm::vec2 unit = flat / length;
    float reach = maxDistance;
    if (!std::isfinite(reach)) reach = FromB2(Reach(world.world(), ToB2(origin)));
    RayCollector collector(FilterFor(world, mask, triggers), unit, reach);
    const RaySegment segment(origin, unit, reach);
    if (b2DistanceSquared(segment.start, segment.end) > 0.0f)
      world.world().RayCast(&collector, segment.start, segment.end);
    hits = std::move(collector.hits);
    for (RaycastHit& hit : hits)
      hit.point = glm::vec3(glm::vec2(origin) + unit * hit.distance, origin.z);
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
      return a.distance < b.distance;
    });
  }
  for (RaycastHit& hit : hits) hit.rigidbody = hit.collider->attachedRigidbody();
  return hits;
}

b2PolygonShape QueryBox(const glm::vec3& halfExtents) {
  b2PolygonShape box;
  box.SetAsBox(ToB2(std::abs(FiniteOr(halfExtents.x, 0.0f))),
               ToB2(std::abs(FiniteOr(halfExtents.y, 0.0f))));
  box.m_radius = 0.0f;  // the outline exactly, without Box2D's skin
  return box;
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                           float maxDistance, std::uint32_t layerMask,
                                           QueryTriggerInteraction triggers) {
  std::vector<RaycastHit> hits = CastRay(origin, direction, maxDistance, layerMask, triggers);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

std::vector<RaycastHit> Physics::RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                            float maxDistance, std::uint32_t layerMask,
                                            QueryTriggerInteraction triggers) {
  return CastRay(origin, direction, maxDistance, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapCircle(const glm::vec3& center, float radius,
                                              std::uint32_t layerMask,
                                              QueryTriggerInteraction triggers) {
  b2CircleShape circle;
  circle.m_radius = std::isfinite(radius) ? std::max(ToB2(radius), 0.0f) : 0.0f;
  b2Transform xf;
  xf.Set(ToB2(center), 0.0f);
  return Overlap(circle, xf, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                           float angleDegrees, std::uint32_t layerMask,
                                           QueryTriggerInteraction triggers) {
  const b2PolygonShape box = QueryBox(halfExtents);
  b2Transform xf;
  xf.Set(ToB2(center), glm::radians(angleDegrees));
  if (!Finite(halfExtents)) return {};
  return Overlap(box, xf, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapPoint(const glm::vec3& point, std::uint32_t layerMask,
                                             QueryTriggerInteraction triggers) {
  return PointColliders(point, layerMask, triggers);
}

std::optional<RaycastHit> Physics::BoxCast(const glm::vec3& center, const glm::vec3& halfExtents,
                                           const glm::vec3& direction, float angleDegrees,
                                           float maxDistance, std::uint32_t layerMask,
                                           QueryTriggerInteraction triggers) {
  const glm::vec2 flat(direction);
  const float length = glm::length(flat);
  if (!(length > 1e-6f) || !(maxDistance > 0.0f) || !Finite(center) || !Finite(flat) ||
      !Finite(halfExtents) || !Finite(angleDegrees))
    return std::nullopt;
  WorldCore& world = WorldCore::Current();
  world.SyncTransforms();
  const glm::vec2 unit = flat / length;
  const b2PolygonShape box = QueryBox(halfExtents);
  b2Transform start;
  start.Set(ToB2(center), glm::radians(angleDegrees));
  float reach = ToB2(maxDistance);
  if (!std::isfinite(reach)) reach = Reach(world.world(), start.p);
  const b2Vec2 translation = reach * b2Vec2(unit.x, unit.y);

  // Candidates: fixtures in the box's swept bounds.
  struct Candidates final : b2QueryCallback {
    bool ReportFixture(b2Fixture* fixture) override {
      list.push_back(fixture);
      return true;
    }
    std::vector<b2Fixture*> list;
  } candidates;
  b2AABB from, to;
  box.ComputeAABB(&from, start, 0);
  b2Transform end = start;
  end.p += translation;
  box.ComputeAABB(&to, end, 0);
  b2AABB swept;
  swept.Combine(from, to);
  world.world().QueryAABB(&candidates, swept);

  const QueryFilter filter = FilterFor(world, layerMask, triggers);
  std::optional<RaycastHit> best;
  float bestLambda = 2.0f;
  for (b2Fixture* fixture : candidates.list) {
    Collider* c = filter.Accept(*fixture);
    if (!c) continue;
    const b2Transform& xf = fixture->GetBody()->GetTransform();
    for (int32 child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
      if (b2TestOverlap(&box, 0, fixture->GetShape(), child, start, xf)) continue;
      b2ShapeCastInput input;
      input.proxyA.Set(fixture->GetShape(), child);
      input.proxyB.Set(&box, 0);
      input.transformA = xf;
      input.transformB = start;
      input.translationB = translation;
      b2ShapeCastOutput output;
      if (!b2ShapeCast(&output, &input) || output.lambda >= bestLambda) continue;
      bestLambda = output.lambda;
      RaycastHit hit;
      hit.collider = c;
      hit.point = FromB2(output.point, center.z);
      hit.normal = glm::vec3(output.normal.x, output.normal.y, 0.0f);
      hit.distance = output.lambda * FromB2(reach);
      best = hit;
    }
  }
  if (best) best->rigidbody = best->collider->attachedRigidbody();
  return best;
}

// ---- RaycastBatch ---------------------------------------------------------------------------

namespace {
// Beyond this many fixtures of the mask in the world, the region is searched through the
// world's tree rather than over the list of them.
constexpr std::size_t kMaxListedFixtures = 256;
}  // namespace

RaycastBatch::RaycastBatch(const Bounds& region, std::uint32_t layerMask,
                           QueryTriggerInteraction triggers)
    : layerMask_(layerMask), triggers_(triggers) {
  if (!Finite(region.center) || !Finite(region.extents)) return;
  WorldCore& world = WorldCore::Current();
  world.SyncTransforms();
  const QueryFilter filter = FilterFor(world, layerMask, triggers);
  // A margin for the rounding between units and metres.
  const glm::vec2 margin = glm::abs(glm::vec2(region.extents)) * 1e-3f + glm::vec2(1e-3f);
  b2AABB box;
  box.lowerBound = ToB2(glm::vec2(region.min()) - margin);
  box.upperBound = ToB2(glm::vec2(region.max()) + margin);
  auto add = [this](b2Fixture* fixture, Collider* collider, const b2AABB& b, int children) {
    if (count_ == kMaxCandidates) {
      crowded_ = true;
      return;
    }
    candidates_[count_++] =
        Candidate{fixture,        collider,       b.lowerBound.x, b.lowerBound.y,
                  b.upperBound.x, b.upperBound.y, children};
  };
  const WorldCore::QueryFixtures& fixtures = world.FixturesOf(layerMask, filter.triggers);
  if (const auto& list = fixtures.list; list.size() <= kMaxListedFixtures) {
    auto take = [&](const WorldCore::QueryFixture& f) {
      if (b2TestOverlap(f.box, box)) add(f.fixture, f.collider, f.box, f.children);
    };
    for (std::size_t i = 0; i < fixtures.firstMoving && !crowded_; ++i) {
      if (list[i].box.lowerBound.x > box.upperBound.x) break;  // so are the rest still ones
      take(list[i]);
    }
    for (std::size_t i = fixtures.firstMoving; i < list.size() && !crowded_; ++i) take(list[i]);
  } else {
    struct Gather final : b2QueryCallback {
      QueryFilter filter;
      decltype(add)& report;
      const bool& crowded;
      Gather(QueryFilter f, decltype(add)& r, const bool& c) : filter(f), report(r), crowded(c) {}
      bool ReportFixture(b2Fixture* fixture) override {
        if (Collider* c = filter.Accept(*fixture)) {
          const int32 children = fixture->GetShape()->GetChildCount();
          b2AABB all = fixture->GetAABB(0);
          for (int32 child = 1; child < children; ++child) all.Combine(fixture->GetAABB(child));
          report(fixture, c, all, children);
        }
        return !crowded;
      }
    } gather(filter, add, crowded_);
    world.world().QueryAABB(&gather, box);
  }
  if (crowded_) count_ = 0;
}

RaycastBatch::Nearest RaycastBatch::FindNearest(glm::vec2 origin, glm::vec2 unit,
                                                float maxDistance) const {
  Nearest nearest;
  const b2Vec2 start = ToB2(origin), end = ToB2(origin + unit * maxDistance);
  if (!(b2DistanceSquared(start, end) > 0.0f)) return nearest;
  b2RayCastInput input;
  input.p1 = start;
  input.p2 = end;
  input.maxFraction = 1.0f;
  b2AABB span;
  span.lowerBound = b2Min(start, end);
  span.upperBound = b2Max(start, end);
  for (std::size_t i = 0; i < count_; ++i) {
    const Candidate& candidate = candidates_[i];
    if (candidate.lowerX > span.upperBound.x || candidate.upperX < span.lowerBound.x ||
        candidate.lowerY > span.upperBound.y || candidate.upperY < span.lowerBound.y)
      continue;
    const b2Fixture& fixture = *candidate.fixture;
    for (int32 child = 0; child < candidate.children; ++child) {
      if (candidate.children > 1 && !b2TestOverlap(span, fixture.GetAABB(child))) continue;
      b2RayCastOutput output;
      if (!fixture.RayCast(&output, input, child)) continue;
      const glm::vec2 n(output.normal.x, output.normal.y);
      const float distance = HitDistance(fixture, n, output.fraction, maxDistance, unit);
      if (nearest.candidate && nearest.distance <= distance) continue;
      nearest = Nearest{&candidate, n, distance};
    }
  }
  return nearest;
}

std::optional<RaycastHit> RaycastBatch::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                                float maxDistance) const {
  const glm::vec2 flat(direction);
  const float length = glm::length(flat);
  // Point queries, endless rays and crowded regions take the world's own path.
  if (crowded_ || !(length > 1e-6f) || !(maxDistance > 0.0f) || !std::isfinite(maxDistance))
    return Physics::Raycast(origin, direction, maxDistance, layerMask_, triggers_);
  if (count_ == 0 || !Finite(origin) || !Finite(flat)) return std::nullopt;
  const glm::vec2 unit = flat / length;
  const Nearest nearest = FindNearest(glm::vec2(origin), unit, maxDistance);
  if (!nearest.candidate) return std::nullopt;
  RaycastHit hit;
  hit.collider = nearest.candidate->collider;
  hit.rigidbody = nearest.candidate->collider->attachedRigidbody();
  hit.point = glm::vec3(glm::vec2(origin) + unit * nearest.distance, origin.z);
  hit.normal = glm::vec3(nearest.normal, 0.0f);
  hit.distance = nearest.distance;
  return hit;
}

std::optional<RaycastBatch::Landing> RaycastBatch::Land(glm::vec2 origin, glm::vec2 unit,
                                                        float maxDistance) const {
  if (crowded_ || !(maxDistance > 0.0f) || !std::isfinite(maxDistance)) {
    const auto hit = Raycast(glm::vec3(origin, 0.0f), glm::vec3(unit, 0.0f), maxDistance);
    if (!hit) return std::nullopt;
    return Landing{glm::vec2(hit->point), glm::vec2(hit->normal), !hit->rigidbody};
  }
  if (count_ == 0 || !Finite(origin) || !Finite(unit)) return std::nullopt;
  const Nearest nearest = FindNearest(origin, unit, maxDistance);
  if (!nearest.candidate) return std::nullopt;
  const bool still = nearest.candidate->fixture->GetBody()->GetType() == b2_staticBody;
  return Landing{origin + unit * nearest.distance, nearest.normal, still};
}

}  // namespace engine
