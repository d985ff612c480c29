#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "engine/physics/Bounds.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsUnits.h"
#include "engine/physics/RaycastHit.h"

class b2Fixture;
struct b2AABB;
struct b2Vec2;

namespace engine {

class Engine;
class WorldCore;

// Many short rays cast in one region at one moment (a particle system's particles in a
// step): the colliders of the mask that reach into the region are found once, and each ray
// is then tested against those alone instead of searching the whole world. A region crowded
// with colliders casts each ray through the world as Physics::Raycast does.
//
// A batch answers for the world as it was when it was made or last covered: keep one across
// steps and Cover each step's region before its rays. The static colliders it found are
// searched for again only when a collider came, went, changed layer or was moved by code, or
// when the region leaves what was searched; the others are found anew each time.
class RaycastBatch {
 public:
  // A batch that covers no region yet (every ray misses until Cover).
  explicit RaycastBatch(std::uint32_t layerMask,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // A batch covering `region` (world units, x-y); `layerMask` and `triggers` as for
  // Physics::Raycast.
  RaycastBatch(const Bounds& region, std::uint32_t layerMask,
               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  // Brings the batch up to date for rays inside `region`, as a batch made now would answer.
  // `slack` (units): how far beyond the region static colliders are searched for, so that
  // a region that moves a little keeps what was found.
  void Cover(const Bounds& region, float slack = 0.0f);

  std::uint32_t layerMask() const { return layerMask_; }

  // Whether no collider reaches into the region (then no ray inside it hits anything).
  bool empty() const { return !reachesRegion_; }

  // The nearest hit along the ray, as Physics::Raycast reports it, for a ray that stays
  // inside the region (a ray leaving it may miss colliders outside).
  std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                    float maxDistance) const;

  // Where a ray first meets a collider (x-y, units) and the surface normal there.
  struct Landing {
    glm::vec2 point;
    glm::vec2 normal;
    bool still;  // the collider is on a static body: it does not move in a step
  };
  // Raycast's nearest hit with only its point and normal, for a ray along `unit` (of length
  // 1): what a falling particle needs to land, without the hit's handles, and found faster
  // (the point rounded apart by at most a few millionths of a metre). Inline: a particle
  // system casts one per particle each step, and most meet no collider's box.
  std::optional<Landing> Land(glm::vec2 origin, glm::vec2 unit, float maxDistance) const;

  // A side of a polygon in the world: the points p beyond it have n . p > offset (metres in
  // the world's lists, see WorldCore::FixturesOf; units in a batch).
  struct Side {
    float nx, ny, offset;
  };

  // Where a ray along `unit` meets a polygon's outline when it meets its core `core` units
  // along, through the side of normal `normal`: the outline lies one skin further out.
  static float OutlineDistance(float core, glm::vec2 normal, glm::vec2 unit) {
    const float facing = std::max(std::abs(glm::dot(normal, unit)), 0.25f);
    return std::max(0.0f, core - kPolygonSkin / facing);
  }

 private:
  // Units: the world's metres scaled by a power of two, so that nothing rounds apart.
  struct Box {
    float lowerX, lowerY, upperX, upperY;
  };
  struct Candidate {
    Box box;                         // of all its children
    std::uint32_t firstSide, sides;  // a polygon's sides in sides_; none for other shapes
    bool still;                      // on a static body
    int children;
    b2Fixture* fixture;
    Collider* collider;
  };
  struct Nearest {
    const Candidate* candidate = nullptr;  // none: the ray meets nothing
    glm::vec2 normal{0.0f};
    float distance = 0.0f;
  };
  // The nearest of the candidates along a finite ray from `origin` along `unit`: exactly as
  // Box2D finds it, or with `bySides` a polygon's hit found from its sides in the world (the
  // same hits, rounded apart).
  Nearest FindNearest(glm::vec2 origin, glm::vec2 unit, float maxDistance, bool bySides) const;
  // Where the segment from `start` along `delta` (units) enters a polygon candidate through
  // its sides: the side it enters by, with `fraction` of the way. Null when it misses or
  // starts inside.
  const Side* ClipBySides(const Candidate& candidate, glm::vec2 start, glm::vec2 delta,
                          float& fraction) const;
  // Land for a crowded batch, an endless or empty ray, or candidates that are not all
  // polygons of one child.
  std::optional<Landing> LandOther(glm::vec2 origin, glm::vec2 unit, float maxDistance) const;
  // Sets reachesRegion_ for a region searched in `box` (metres).
  void FindReach(const b2AABB& box);
  // Drops every candidate (crowded or not).
  void Forget();

  // How far the outline of a polygon lies outside the core that rays are tested against
  // (units): Box2D's polygon radius.
  static constexpr float kPolygonSkin = 0.01f * kUnitsPerMeter;

  // More colliders than this in the region: it counts as crowded.
  static constexpr std::size_t kMaxCandidates = 64;
  std::vector<Candidate> candidates_;  // the static ones first
  std::vector<Side> sides_;            // of the polygons among them, in the same order
  std::size_t statics_ = 0, staticSides_ = 0;
  std::uint64_t staticsOf_ = 0;  // the version of the world's list they came from; 0: none
  // The world's shapes stamp when they were found, while the mask's layers hold no collider
  // that moves, nor too many for the region; 0: otherwise. While it holds, the candidates are
  // what a search would find again.
  std::uint64_t stillAt_ = 0;
  bool triggersAt_ = false;  // whether sensors were among what was searched
  // The world of the last cover, the engine it belongs to and the latest shapes stamp then:
  // while the engine is current, no stamp was handed out since and nothing waits to be
  // synced, it is the world as it would be found and synced again.
  WorldCore* worldAt_ = nullptr;
  const Engine* engineAt_ = nullptr;
  std::uint64_t latestAt_ = 0;
  Box searched_{};  // where they were searched for
  std::uint32_t layerMask_;
  QueryTriggerInteraction triggers_;
  bool crowded_ = false;        // too many to test one by one
  bool reachesRegion_ = false;  // crowded, or a candidate reaches into the region
  bool allBySides_ = true;      // every candidate is a polygon of one child
};

inline const RaycastBatch::Side* RaycastBatch::ClipBySides(const Candidate& candidate,
                                                           glm::vec2 start, glm::vec2 delta,
                                                           float& fraction) const {
  // The part of the segment behind every side is inside: where it begins, it enters.
  float lower = 0.0f, upper = 1.0f;
  const Side* entered = nullptr;
  const Side* side = sides_.data() + candidate.firstSide;
  for (const Side* last = side + candidate.sides; side != last; ++side) {
    const float numerator = side->offset - (side->nx * start.x + side->ny * start.y);
    const float denominator = side->nx * delta.x + side->ny * delta.y;
    if (denominator == 0.0f) {
      if (numerator < 0.0f) return nullptr;  // along the side, beyond it
    } else if (denominator < 0.0f && numerator < lower * denominator) {
      lower = numerator / denominator;
      entered = side;
    } else if (denominator > 0.0f && numerator < upper * denominator) {
      upper = numerator / denominator;
    }
    if (upper < lower) return nullptr;
  }
  fraction = lower;
  return entered;  // null from inside: no hit
}

inline std::optional<RaycastBatch::Landing> RaycastBatch::Land(glm::vec2 origin, glm::vec2 unit,
                                                               float maxDistance) const {
  // One test for every value: a sum is finite only when they all are (or it overflowed,
  // which the other path sorts out).
  if (crowded_ || !allBySides_ || !(maxDistance > 0.0f) ||
      !std::isfinite(origin.x + origin.y + unit.x + unit.y + maxDistance))
    return LandOther(origin, unit, maxDistance);
  if (candidates_.empty()) return std::nullopt;
  const glm::vec2 end = origin + unit * maxDistance;
  const glm::vec2 delta = end - origin;
  if (!(glm::dot(delta, delta) > 0.0f)) return std::nullopt;
  const glm::vec2 lower = glm::min(origin, end), upper = glm::max(origin, end);
  const Candidate* nearest = nullptr;
  float nearestDistance = 0.0f;
  glm::vec2 nearestNormal(0.0f);
  for (const Candidate& candidate : candidates_) {
    const Box& box = candidate.box;
    if (box.lowerX > upper.x || box.upperX < lower.x || box.lowerY > upper.y ||
        box.upperY < lower.y)
      continue;
    float fraction;
    const Side* entered = ClipBySides(candidate, origin, delta, fraction);
    if (!entered) continue;
    const glm::vec2 normal(entered->nx, entered->ny);
    const float distance = OutlineDistance(fraction * maxDistance, normal, unit);
    if (!nearest || distance < nearestDistance) {
      nearest = &candidate;
      nearestDistance = distance;
      nearestNormal = normal;
    }
  }
  if (!nearest) return std::nullopt;
  return Landing{origin + unit * nearestDistance, nearestNormal, nearest->still};
}

}  // namespace engine
