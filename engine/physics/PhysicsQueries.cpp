// The queries of Physics: rays, overlaps, point picks and box casts.
#include <box2d/b2_distance.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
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

// The one test that the fixture callbacks and the box cast share. The trigger choice is already
// resolved to a plain bool here, so the global setting is read once per query, in FilterFor.
struct QueryFilter {
  std::uint32_t mask;
  bool triggers;

  // Returns the collider to report, or null to pass the fixture over: a sensor when triggers are
  // off, a fixture with no collider, or a layer whose bit is clear. With mask 0b1000 a collider on
  // layer 3 passes, as 0b1000 >> 3 leaves 1, while one on layer 2 leaves 0b10 and fails.
  Collider* Accept(b2Fixture& fixture) const {
    if (fixture.IsSensor() && !triggers) return nullptr;
    Collider* c = WorldCore::ColliderOf(fixture);
    if (!c) return nullptr;
    return (mask >> c->gameObject().layer()) & 1u ? c : nullptr;
  }
};

// UseGlobal takes the world's own flag at the time of the query; of the other values, only Collide
// lets triggers through.
QueryFilter FilterFor(const WorldCore& world, std::uint32_t mask, QueryTriggerInteraction q) {
  const bool triggers = q == QueryTriggerInteraction::UseGlobal
                            ? world.queriesHitTriggers
                            : q == QueryTriggerInteraction::Collide;
  return QueryFilter{mask, triggers};
}

// How far from `origin` the farthest fixture can be (metres), to bound an endless query.
float Reach(b2World& world, b2Vec2 origin) {
  float reach = 0.0f;
  // Visits every child of every fixture in the world, so the cost grows with the world. The
  // callers come here only when the distance they were given is not finite.
  for (b2Body* body = world.GetBodyList(); body; body = body->GetNext())
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
      for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child) {
        const b2AABB& box = f->GetAABB(child);
        // Takes the larger offset on each axis, which gives the box corner farthest from the
        // origin. From (0, 0), a box from (-3, 1) to (2, 4) gives (3, 4), so 5 m.
        const b2Vec2 far = b2Max(b2Abs(box.lowerBound - origin), b2Abs(box.upperBound - origin));
        reach = std::max(reach, far.Length());
      }
  // The extra metre carries the query past the farthest box and keeps its length above zero in an
  // empty world. The result is in metres, so a caller working in units has to convert it.
  return reach + 1.0f;
}

// Distance (metres) from a point to the nearest child of a fixture; 0 inside it.
float DistanceTo(b2Vec2 point, const b2Fixture& fixture) {
  // A circle of radius 0 stands for the point, so Box2D's general distance routine can measure it
  // against any kind of shape.
  b2CircleShape dot;
  dot.m_radius = 0.0f;
  b2DistanceInput input;
  input.proxyA.Set(&dot, 0);
  input.transformA.Set(point, 0.0f);
  input.transformB = fixture.GetBody()->GetTransform();
  // Counts the shapes' radii: the distance runs to a circle's rim or the outside of a polygon's
  // skin, not to the centre or the bare vertices.
  input.useRadii = true;
  float best = std::numeric_limits<float>::max();
  for (int32 child = 0; child < fixture.GetShape()->GetChildCount(); ++child) {
    input.proxyB.Set(fixture.GetShape(), child);
    b2SimplexCache cache;
    // b2Distance reads the cache on entry, so the count must be 0 to start afresh. A cache left
    // from another child would name vertices of the wrong shape.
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

  // The tree offers fixtures whose boxes meet the query's, so the exact shape test is still needed
  // here. A collider can own several fixtures; it is listed once, with the smallest of their
  // distances. Returning true keeps the search going.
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
      // One overlapping child is enough, since DistanceTo has already measured all the fixture's
      // children.
      break;
    }
    return true;
  }

  std::vector<std::pair<Collider*, float>> found;

 private:
  QueryFilter filter_;
  // The shape and transform are held by reference, so both must outlive the collector; Overlap
  // keeps them alive for the whole query.
  const b2Shape& shape_;
  const b2Transform& xf_;
  b2Vec2 center_;
};

// The common path of the circle, box and point queries. The shape and transform come in metres,
// and the colliders go out nearest first, measured from the transform's position.
std::vector<Collider*> Overlap(const b2Shape& shape, const b2Transform& xf, std::uint32_t mask,
                               QueryTriggerInteraction triggers) {
  // An infinite or NaN angle shows up as a NaN sine, so checking the sine covers the rotation as
  // well as the position.
  if (!std::isfinite(xf.p.x) || !std::isfinite(xf.p.y) || !std::isfinite(xf.q.s)) return {};
  WorldCore& world = WorldCore::Current();
  // Must come before the tree is searched, or colliders whose transforms were moved by code would
  // be tested at their old places.
  world.SyncTransforms();
  OverlapCollector collector(FilterFor(world, mask, triggers), shape, xf, xf.p);
  b2AABB box;
  shape.ComputeAABB(&box, xf, 0);
  world.world().QueryAABB(&collector, box);
  // The sort is stable, so colliders at equal distance, such as several that contain the centre at
  // distance 0, stay in the order they were found.
  std::stable_sort(collector.found.begin(), collector.found.end(),
                   [](const auto& a, const auto& b) { return a.second < b.second; });
  std::vector<Collider*> out;
  for (const auto& [c, distance] : collector.found) out.push_back(c);
  return out;
}

// Colliders under a point, lowest z first. The z of the point itself plays no part in the search.
std::vector<Collider*> PointColliders(const glm::vec3& point, std::uint32_t mask,
                                      QueryTriggerInteraction triggers) {
  b2CircleShape dot;
  dot.m_radius = 0.0f;
  b2Transform xf;
  xf.Set(ToB2(point), 0.0f);
  std::vector<Collider*> out = Overlap(dot, xf, mask, triggers);
  // Replaces the order by distance that Overlap returned. That order survives only between
  // colliders of equal z, because the sort is stable.
  std::stable_sort(out.begin(), out.end(), [](const Collider* a, const Collider* b) {
    return a->transform().position().z < b->transform().position().z;
  });
  return out;
}

// How far along a ray (units, `length` in all) a hit at `fraction` of it lies.
float HitDistance(const b2Fixture& fixture, glm::vec2 normal, float fraction, float length,
                  glm::vec2 direction) {
  // The fraction is the same in metres and in units, so multiplying by the length in units needs
  // no conversion: 0.25 of a 40 unit ray is 10 units. Box2D casts rays against a polygon's bare
  // vertices, without the skin, so polygons go on to OutlineDistance; other shapes keep this
  // value.
  const float distance = fraction * length;
  if (fixture.GetType() != b2Shape::e_polygon) return distance;
  return RaycastBatch::OutlineDistance(distance, normal, direction);
}

// The segment a ray cast tests (metres): from the origin, `reach` units along `unit`.
struct RaySegment {
  // Drops z and converts both ends to metres. At 8 units per metre, an origin of (8, 0) with unit
  // (1, 0) and reach 16 gives the segment from (1, 0) to (3, 0).
  b2Vec2 start, end;
  RaySegment(const glm::vec3& origin, glm::vec2 unit, float reach)
      : start(ToB2(origin)), end(ToB2(glm::vec2(origin) + unit * reach)) {}
};

// The nearest hit of every collider along a ray.
class RayCollector final : public b2RayCastCallback {
 public:
  RayCollector(QueryFilter filter, glm::vec2 direction, float length)
      : filter_(filter), direction_(direction), length_(length) {}

  // Box2D reports fixtures in the order of its tree, not by distance, so each collider's best hit
  // is kept as reports come in. Only collider, normal and distance are set here; CastRay fills in
  // the point and the rigidbody afterwards.
  float ReportFixture(b2Fixture* fixture, const b2Vec2& /*point*/, const b2Vec2& normal,
                      float fraction) override {
    Collider* c = filter_.Accept(*fixture);
    // To Box2D, -1 means that this fixture is ignored and the ray goes on as it was.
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
    // Returning 1 leaves the ray at full length. Returning the fraction would clip it there and
    // lose the colliders behind this one.
    return 1.0f;
  }

  std::vector<RaycastHit> hits;

 private:
  QueryFilter filter_;
  glm::vec2 direction_;
  float length_;
};

// Beyond this many fixtures of the mask in the world, a ray walks the world's tree rather than
// the list of them.
constexpr std::size_t kMaxListedForRay = 256;

// The nearest hit along a segment among the fixtures listed for a mask, as the world's tree
// finds it: the tree tests every fixture whose box the segment crosses with the same input, so
// the hits are the same, and only the order they come in differs. That order picks between
// hits at the very same distance, so such a tie is left to the tree.
struct ListedNearest {
  Collider* collider = nullptr;  // none: the ray meets nothing
  glm::vec2 normal{0.0f};
  float distance = 0.0f;
  bool tied = false;  // another collider or side is as near
};

ListedNearest NearestListed(const WorldCore::QueryFixtures& fixtures, const RaySegment& segment,
                            glm::vec2 unit, float reach) {
  // Every fixture is tested against the full segment. The raw fraction of the best hit cannot
  // serve as a limit, since HitDistance treats polygons differently from other shapes and so may
  // change which hit is nearer.
  b2RayCastInput input;
  input.p1 = segment.start;
  input.p2 = segment.end;
  input.maxFraction = 1.0f;
  // The segment's bounds, a little wider: a fixture's hits lie inside its box only up to
  // rounding, and one tested in vain costs nothing but time.
  const b2Vec2 margin(b2_linearSlop, b2_linearSlop);
  b2AABB span;
  span.lowerBound = b2Min(segment.start, segment.end) - margin;
  span.upperBound = b2Max(segment.start, segment.end) + margin;
  ListedNearest nearest;
  auto test = [&](const WorldCore::QueryFixture& f) {
    if (!b2TestOverlap(f.box, span)) return;
    for (int32 child = 0; child < f.children; ++child) {
      // With a single child the fixture's box has just been tested, so the second box test is only
      // for shapes of several children.
      if (f.children > 1 && !b2TestOverlap(f.fixture->GetAABB(child), span)) continue;
      b2RayCastOutput output;
      if (!f.fixture->RayCast(&output, input, child)) continue;
      const glm::vec2 n(output.normal.x, output.normal.y);
      const float distance = HitDistance(*f.fixture, n, output.fraction, reach, unit);
      // A strictly nearer hit also clears the tie. Hits at 5, 5 and 3 from different colliders set
      // `tied` at the second and clear it at the third, because only a tie for first place
      // matters. A repeat from the same collider with the same normal is not a tie, as the result
      // would be the same either way.
      if (!nearest.collider || distance < nearest.distance)
        nearest = ListedNearest{f.collider, n, distance, false};
      else if (distance == nearest.distance &&
               (f.collider != nearest.collider || n != nearest.normal))
        nearest.tied = true;
    }
  };
  const auto& list = fixtures.list;
  // The static ones come by their left edges: those past the segment's right end are left.
  for (std::size_t i = 0; i < fixtures.firstMoving; ++i) {
    if (list[i].box.lowerBound.x > span.upperBound.x) break;
    test(list[i]);
  }
  // The early stop rests on the order by left edge, which holds for the static part only, so all
  // the moving ones are tested.
  for (std::size_t i = fixtures.firstMoving; i < list.size(); ++i) test(list[i]);
  return nearest;
}

// Every collider's nearest hit along the ray, nearest first; with `nearestOnly`, the nearest
// hit alone.
std::vector<RaycastHit> CastRay(const glm::vec3& origin, const glm::vec3& direction,
                                float maxDistance, std::uint32_t mask,
                                QueryTriggerInteraction triggers, bool nearestOnly) {
  // The cast is flat: the direction's z is dropped, and a direction along z alone becomes a point
  // query below.
  const glm::vec2 flat(direction);
  const float length = glm::length(flat);
  std::vector<RaycastHit> hits;
  if (!Finite(origin) || !Finite(flat)) return hits;
  if (!(length > 1e-6f) || !(maxDistance > 0.0f)) {
    // A point query: the colliders under the origin, at distance 0.
    const glm::vec3 normal = length > 1e-6f ? glm::vec3(-flat / length, 0.0f) : glm::vec3(0.0f);
    // PointColliders sorts by z, so with `nearestOnly` the collider of lowest z is the one
    // returned.
    for (Collider* c : PointColliders(origin, mask, triggers)) {
      RaycastHit hit;
      hit.collider = c;
      hit.point = origin;
      hit.normal = normal;
      hits.push_back(hit);
      if (nearestOnly) break;
    }
  } else {
    WorldCore& world = WorldCore::Current();
    // Comes before the reach is measured and the fixtures are listed, as both read the boxes held
    // by the world.
    world.SyncTransforms();
    const glm::vec2 unit = flat / length;
    float reach = maxDistance;
    // Only infinity gets here, because a NaN distance fails the comparison above and becomes a
    // point query. Reach answers in metres, while `reach` is in units: 6 m becomes 48.
    if (!std::isfinite(reach)) reach = FromB2(Reach(world.world(), ToB2(origin)));
    const QueryFilter filter = FilterFor(world, mask, triggers);
    const RaySegment segment(origin, unit, reach);
    // A very short reach can vanish in rounding when the origin is far out, leaving both ends
    // equal. Box2D's tree asserts that a ray has some length.
    if (!(b2DistanceSquared(segment.start, segment.end) > 0.0f)) return hits;
    bool found = false;
    if (nearestOnly) {
      // For the nearest hit alone, going through a short list replaces the walk of the tree, which
      // would gather every collider along the ray.
      const WorldCore::QueryFixtures& fixtures = world.FixturesOf(mask, filter.triggers);
      if (fixtures.list.size() <= kMaxListedForRay) {
        const ListedNearest nearest = NearestListed(fixtures, segment, unit, reach);
        // `found` means that the list settled the question, not that something was hit. A clear
        // miss is final too and leaves `hits` empty without asking the tree.
        found = !nearest.tied;
        if (found && nearest.collider) {
          RaycastHit hit;
          hit.collider = nearest.collider;
          hit.normal = glm::vec3(nearest.normal, 0.0f);
          hit.distance = nearest.distance;
          hits.push_back(hit);
        }
      }
    }
    if (!found) {
      // Reached when all hits are wanted, the list is too long, or the nearest hit is tied. In a
      // tie the first one the tree reports wins, as the stable sort below keeps it in front.
      RayCollector collector(filter, unit, reach);
      world.world().RayCast(&collector, segment.start, segment.end);
      hits = std::move(collector.hits);
    }
    // The point is worked out from the distance rather than taken from Box2D, so that it agrees
    // with the distance adjusted for polygons. It keeps the origin's z: from (2, 0, 5) along +x, a
    // distance of 10 gives (12, 0, 5).
    for (RaycastHit& hit : hits)
      hit.point = glm::vec3(glm::vec2(origin) + unit * hit.distance, origin.z);
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
      return a.distance < b.distance;
    });
  }
  // Done once for both branches, so point hits carry their rigidbody as well.
  for (RaycastHit& hit : hits) hit.rigidbody = hit.collider->attachedRigidbody();
  return hits;
}

// Builds the box centred on zero, leaving position and angle to the caller's transform. A negative
// half extent counts by its size, so -4 units gives 0.5 m, and a non-finite one becomes 0; callers
// reject non-finite extents themselves.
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
  // CastRay may hand back several hits when it had to use the tree, but they are sorted, so the
  // front one is the nearest.
  std::vector<RaycastHit> hits = CastRay(origin, direction, maxDistance, layerMask, triggers, true);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

std::vector<RaycastHit> Physics::RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                            float maxDistance, std::uint32_t layerMask,
                                            QueryTriggerInteraction triggers) {
  return CastRay(origin, direction, maxDistance, layerMask, triggers, false);
}

std::vector<Collider*> Physics::OverlapCircle(const glm::vec3& center, float radius,
                                              std::uint32_t layerMask,
                                              QueryTriggerInteraction triggers) {
  b2CircleShape circle;
  // A negative or non-finite radius becomes 0, which turns the query into a point test instead of
  // failing.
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
  // QueryBox has replaced non-finite extents with 0, so without this check such a box would be
  // searched as a line or a point. A non-finite centre or angle is caught in Overlap.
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
  // Sweeps the box in a straight line, without turning it, and keeps the earliest contact. Unlike
  // a ray, a cast without direction or distance has no point query to fall back on and finds
  // nothing.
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
  // Here `reach` is in metres, unlike in CastRay, so Reach needs no conversion. An infinite
  // distance stays infinite through ToB2 and is replaced by the bound.
  float reach = ToB2(maxDistance);
  if (!std::isfinite(reach)) reach = Reach(world.world(), start.p);
  const b2Vec2 translation = reach * b2Vec2(unit.x, unit.y);

  // Candidates: fixtures in the box's swept bounds.
  struct Candidates final : b2QueryCallback {
    bool ReportFixture(b2Fixture* fixture) override {
      // Collects without filtering, since the layer and trigger test follows in the loop over the
      // candidates.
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
  // The box moves straight and keeps its angle, so the bounds of its two end positions hold every
  // position between. Moving from [-1, 1] to [3, 5] on one axis gives [-1, 5].
  swept.Combine(from, to);
  world.world().QueryAABB(&candidates, swept);

  const QueryFilter filter = FilterFor(world, layerMask, triggers);
  std::optional<RaycastHit> best;
  // Starts above 1, the largest lambda a cast can return, so the first hit is taken even at the
  // very end of the sweep.
  float bestLambda = 2.0f;
  for (b2Fixture* fixture : candidates.list) {
    Collider* c = filter.Accept(*fixture);
    if (!c) continue;
    const b2Transform& xf = fixture->GetBody()->GetTransform();
    for (int32 child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
      // A child that the box already overlaps at the start is passed over, so a cast from inside a
      // collider can still find what lies ahead. Other children of the same collider stay in play.
      if (b2TestOverlap(&box, 0, fixture->GetShape(), child, start, xf)) continue;
      b2ShapeCastInput input;
      // Box2D applies the translation to proxy B, so the moving box has to be B and the fixture A.
      input.proxyA.Set(fixture->GetShape(), child);
      input.proxyB.Set(&box, 0);
      input.transformA = xf;
      input.transformB = start;
      input.translationB = translation;
      b2ShapeCastOutput output;
      // On equal lambdas the earlier candidate is kept.
      if (!b2ShapeCast(&output, &input) || output.lambda >= bestLambda) continue;
      bestLambda = output.lambda;
      RaycastHit hit;
      hit.collider = c;
      hit.point = FromB2(output.point, center.z);
      hit.normal = glm::vec3(output.normal.x, output.normal.y, 0.0f);
      // Lambda is the share of the sweep covered before contact: 0.5 of a 2 m reach is 1 m, so 8
      // units.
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

// The box a region is searched in (metres): the region grown by `grow` units, and by a margin
// for the rounding between units and metres.
b2AABB SearchBox(const Bounds& region, float grow) {
  const float x = std::abs(region.extents.x), y = std::abs(region.extents.y);
  // The margin is a thousandth of the extent plus a thousandth of a unit. An extent of 100 gives
  // 0.101, so with `grow` 5 the box runs 105.101 units to either side of the centre.
  const float mx = x * 1e-3f + 1e-3f, my = y * 1e-3f + 1e-3f;
  b2AABB box;
  box.lowerBound = ToB2(glm::vec2(region.center.x - region.extents.x - mx - grow,
                                  region.center.y - region.extents.y - my - grow));
  box.upperBound = ToB2(glm::vec2(region.center.x + region.extents.x + mx + grow,
                                  region.center.y + region.extents.y + my + grow));
  return box;
}
}  // namespace

RaycastBatch::RaycastBatch(std::uint32_t layerMask, QueryTriggerInteraction triggers)
    : layerMask_(layerMask), triggers_(triggers) {
  candidates_.reserve(8);
  sides_.reserve(32);
}

RaycastBatch::RaycastBatch(const Bounds& region, std::uint32_t layerMask,
                           QueryTriggerInteraction triggers)
    : RaycastBatch(layerMask, triggers) {
  Cover(region);
}

void RaycastBatch::Cover(const Bounds& region, float slack) {
  // A region that is not finite holds no candidates. Clearing `crowded_` as well means later
  // ordinary rays miss instead of going to the world.
  if (!Finite(region.center) || !Finite(region.extents)) {
    crowded_ = false;
    reachesRegion_ = false;
    Forget();
    return;
  }
  const Engine* engine = &Engine::Current();
  // Looking up and syncing the world is skipped while the engine is the same, no shapes stamp has
  // moved on and the world reports itself synced. The stamp is stored after the sync, so it
  // already includes whatever the sync changed.
  if (!worldAt_ || engineAt_ != engine || latestAt_ != WorldCore::LatestShapesStamp() ||
      !worldAt_->synced()) {
    worldAt_ = &WorldCore::Current();
    worldAt_->SyncTransforms();
    engineAt_ = engine;
    latestAt_ = WorldCore::LatestShapesStamp();
  }
  WorldCore& world = *worldAt_;
  const QueryFilter filter = FilterFor(world, layerMask_, triggers_);
  const b2AABB box = SearchBox(region, 0.0f);
  // `searched_` is not reset by Forget, so being inside it proves nothing alone. It counts only
  // together with `stillAt_` or `staticsOf_`, which Forget does clear.
  const bool inside = searched_.lowerX <= box.lowerBound.x &&
                      searched_.lowerY <= box.lowerBound.y &&
                      searched_.upperX >= box.upperBound.x && searched_.upperY >= box.upperBound.y;
  // Only static colliders on the mask's layers, none changed since they were found, and the
  // region inside what was searched: the candidates stand, and only what reaches in is new.
  if (stillAt_ == world.shapesStamp() && triggersAt_ == filter.triggers && inside) {
    FindReach(box);
    return;
  }
  stillAt_ = 0;
  crowded_ = false;
  // Static candidates lie at the front and moving ones behind them, so cutting to the static count
  // drops just the moving ones. With 5 candidates of which 3 are static, 3 remain. The sides are
  // cut the same way, which keeps each `first` index valid.
  candidates_.resize(std::min(statics_, candidates_.size()));
  sides_.resize(std::min(staticSides_, sides_.size()));
  reachesRegion_ = false;
  const WorldCore::QueryFixtures& fixtures = world.FixturesOf(layerMask_, filter.triggers);
  // `sides` of a static polygon come from the world's list; a moving one's are found now.
  auto add = [this, &fixtures](b2Fixture* fixture, Collider* collider, const b2AABB& b,
                               int children, const WorldCore::QueryFixture* listed) {
    // The limit itself still fits; it is the next fixture that marks the region as crowded.
    if (candidates_.size() == kMaxCandidates) {
      crowded_ = true;
      return;
    }
    const bool still = fixture->GetBody()->GetType() == b2_staticBody;
    const std::size_t first = sides_.size();
    Candidate candidate{Box{FromB2(b.lowerBound.x), FromB2(b.lowerBound.y), FromB2(b.upperBound.x),
                            FromB2(b.upperBound.y)},
                        static_cast<std::uint32_t>(first),
                        0,
                        still,
                        children,
                        fixture,
                        collider};
    // The list holds side offsets in metres, as AppendSides gives them, so both ways meet in the
    // conversion below. That loop starts at `first`, or sides added earlier would be scaled twice.
    // Normals have no length unit and stay as they are.
    if (listed && still) {
      const auto from = fixtures.sides.begin() + listed->firstSide;
      sides_.insert(sides_.end(), from, from + listed->sides);
      candidate.sides = listed->sides;
    } else {
      candidate.sides = WorldCore::AppendSides(*fixture, sides_);
    }
    for (auto side = sides_.begin() + static_cast<std::ptrdiff_t>(first); side != sides_.end();
         ++side)
      side->offset = FromB2(side->offset);
    candidates_.push_back(candidate);
  };
  const auto& list = fixtures.list;
  if (list.size() > kMaxListedFixtures) {
    // The tree search gathers static and moving fixtures together, so statics kept from before
    // have to go, or they would appear twice.
    Forget();
    struct Gather final : b2QueryCallback {
      QueryFilter filter;
      decltype(add)& report;
      const bool& crowded;
      Gather(QueryFilter f, decltype(add)& r, const bool& c) : filter(f), report(r), crowded(c) {}
      bool ReportFixture(b2Fixture* fixture) override {
        if (Collider* c = filter.Accept(*fixture)) {
          const int32 children = fixture->GetShape()->GetChildCount();
          b2AABB all = fixture->GetAABB(0);
          // A candidate has one box for the whole fixture, so the children's boxes are joined;
          // otherwise rays reaching a later child could be rejected early.
          for (int32 child = 1; child < children; ++child) all.Combine(fixture->GetAABB(child));
          report(fixture, c, all, children, nullptr);
        }
        // Stops the tree search as soon as the region proves crowded, since the partial result is
        // dropped anyway.
        return !crowded;
      }
    } gather(filter, add, crowded_);
    world.world().QueryAABB(&gather, box);
    if (crowded_) Forget();
    reachesRegion_ = crowded_ || !candidates_.empty();
    allBySides_ = std::all_of(candidates_.begin(), candidates_.end(),
                              [](const Candidate& c) { return c.sides > 0; });
    return;
  }
  auto take = [&](const WorldCore::QueryFixture& f, const b2AABB& within) {
    if (b2TestOverlap(f.box, within)) add(f.fixture, f.collider, f.box, f.children, &f);
  };
  // The static ones, by their left edges: those past the box's right edge are left.
  auto takeStatics = [&](const b2AABB& within) {
    Forget();
    crowded_ = false;
    for (std::size_t i = 0; i < fixtures.firstMoving && !crowded_; ++i) {
      if (list[i].box.lowerBound.x > within.upperBound.x) break;
      take(list[i], within);
    }
    // The counts are taken before any moving candidate is added, and they mark where the next
    // Cover cuts. Crowded statics are stored as version 0, since an incomplete set must not be
    // kept.
    statics_ = candidates_.size();
    staticSides_ = sides_.size();
    staticsOf_ = crowded_ ? 0 : fixtures.version;
    searched_ =
        Box{within.lowerBound.x, within.lowerBound.y, within.upperBound.x, within.upperBound.y};
  };
  auto takeMoving = [&] {
    // Moving fixtures are searched in the bare region, without slack, because they are found anew
    // whenever the candidates are rebuilt.
    for (std::size_t i = fixtures.firstMoving; i < list.size() && !crowded_; ++i)
      take(list[i], box);
  };
  const bool kept = staticsOf_ == fixtures.version && inside;
  // Slack pays off on later calls. A region reaching 10 units each way with slack 5 is searched to
  // 15, so the same region shifted by 4 needs only 14 and keeps its statics.
  if (!kept) takeStatics(slack > 0.0f ? SearchBox(region, slack) : box);
  takeMoving();
  // Crowded only for what was searched beyond the region: search the region alone.
  if (crowded_ && (kept || slack > 0.0f)) {
    takeStatics(box);
    takeMoving();
  }
  // An incomplete set would miss hits, so nothing is kept. `crowded_` stays true through Forget
  // and sends rays to the world.
  if (crowded_) Forget();
  allBySides_ = std::all_of(candidates_.begin(), candidates_.end(),
                            [](const Candidate& c) { return c.sides > 0; });
  FindReach(box);
  // The quick return above needs every listed fixture of the mask to be static, not only those
  // near the region, as a moving one could enter later.
  if (!crowded_ && staticsOf_ != 0 && fixtures.firstMoving == list.size()) {
    stillAt_ = world.shapesStamp();
    triggersAt_ = filter.triggers;
  }
}

// Candidates found with slack may lie outside the region, so having some does not mean that one
// reaches it. Touching edges count as reaching, and a crowded region counts as reached.
void RaycastBatch::FindReach(const b2AABB& box) {
  reachesRegion_ = crowded_;
  const glm::vec2 lower = FromB2(box.lowerBound), upper = FromB2(box.upperBound);
  for (const Candidate& c : candidates_)
    reachesRegion_ = reachesRegion_ || (c.box.lowerX <= upper.x && c.box.upperX >= lower.x &&
                                        c.box.lowerY <= upper.y && c.box.upperY >= lower.y);
}

// Drops the candidates together with the counts and stamps that vouch for them. `crowded_`,
// `reachesRegion_` and `searched_` are left for the caller to set.
void RaycastBatch::Forget() {
  allBySides_ = true;
  candidates_.clear();
  sides_.clear();
  statics_ = 0;
  staticSides_ = 0;
  staticsOf_ = 0;
  stillAt_ = 0;
}

RaycastBatch::Nearest RaycastBatch::FindNearest(glm::vec2 origin, glm::vec2 unit, float maxDistance,
                                                bool bySides) const {
  // The result points into `candidates_`, so it holds only until they next change.
  Nearest nearest;
  const b2Vec2 start = ToB2(origin), end = ToB2(origin + unit * maxDistance);
  if (!(b2DistanceSquared(start, end) > 0.0f)) return nearest;
  b2RayCastInput input;
  input.p1 = start;
  input.p2 = end;
  input.maxFraction = 1.0f;
  // The ray's bounds are kept twice: `span` in metres for Box2D's child boxes, and `lower` and
  // `upper` in units for the candidates' boxes.
  b2AABB span;
  span.lowerBound = b2Min(start, end);
  span.upperBound = b2Max(start, end);
  const glm::vec2 far = origin + unit * maxDistance;  // the candidates are in units
  const glm::vec2 lower = glm::min(origin, far), upper = glm::max(origin, far);
  for (const Candidate& candidate : candidates_) {
    const Box& box = candidate.box;
    if (box.lowerX > upper.x || box.upperX < lower.x || box.lowerY > upper.y ||
        box.upperY < lower.y)
      continue;
    const b2Fixture& fixture = *candidate.fixture;
    // Clipping by sides works in units on the copied sides. A candidate without sides goes to
    // Box2D's own cast below, even when `bySides` is set.
    if (bySides && candidate.sides > 0) {
      float fraction;
      const Side* entered = ClipBySides(candidate, origin, far - origin, fraction);
      if (!entered) continue;
      const glm::vec2 n(entered->nx, entered->ny);
      const float distance = HitDistance(fixture, n, fraction, maxDistance, unit);
      // In both branches a hit must be strictly nearer to replace the last, so the first candidate
      // wins a tie.
      if (!nearest.candidate || distance < nearest.distance)
        nearest = Nearest{&candidate, n, distance};
      continue;
    }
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
  // Only what the last Cover found is looked at, so the ray has to stay inside the covered region
  // to meet everything that Physics::Raycast would.
  if (candidates_.empty() || !Finite(origin) || !Finite(flat)) return std::nullopt;
  const glm::vec2 unit = flat / length;
  const Nearest nearest = FindNearest(glm::vec2(origin), unit, maxDistance, false);
  if (!nearest.candidate) return std::nullopt;
  RaycastHit hit;
  hit.collider = nearest.candidate->collider;
  hit.rigidbody = nearest.candidate->collider->attachedRigidbody();
  hit.point = glm::vec3(glm::vec2(origin) + unit * nearest.distance, origin.z);
  hit.normal = glm::vec3(nearest.normal, 0.0f);
  hit.distance = nearest.distance;
  return hit;
}

std::optional<RaycastBatch::Landing> RaycastBatch::LandOther(glm::vec2 origin, glm::vec2 unit,
                                                             float maxDistance) const {
  // Both sides come to 0.08 units, from a skin of 0.01 m at 8 units per metre. A change to either
  // constant alone stops the build.
  static_assert(kPolygonSkin == b2_polygonRadius * kUnitsPerMeter, "the outline's skin is Box2D's");
  if (crowded_ || !(maxDistance > 0.0f) || !std::isfinite(maxDistance)) {
    const auto hit = Raycast(glm::vec3(origin, 0.0f), glm::vec3(unit, 0.0f), maxDistance);
    if (!hit) return std::nullopt;
    // On this path a collider counts as still when it has no rigidbody, while the usual path below
    // goes by the body being static.
    return Landing{glm::vec2(hit->point), glm::vec2(hit->normal), !hit->rigidbody};
  }
  if (candidates_.empty() || !Finite(origin) || !Finite(unit)) return std::nullopt;
  // Uses side clipping where Raycast uses Box2D's cast. `unit` must already have length 1, as it
  // is not normalised here.
  const Nearest nearest = FindNearest(origin, unit, maxDistance, true);
  if (!nearest.candidate) return std::nullopt;
  return Landing{origin + unit * nearest.distance, nearest.normal, nearest.candidate->still};
}

}  // namespace engine
