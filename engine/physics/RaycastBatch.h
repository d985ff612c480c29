#pragma once

#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "engine/physics/Bounds.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

class b2Fixture;
struct b2Vec2;

namespace engine {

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
  // (the point rounded apart by at most a few millionths of a metre).
  std::optional<Landing> Land(glm::vec2 origin, glm::vec2 unit, float maxDistance) const;

 private:
  struct Box {
    float lowerX, lowerY, upperX, upperY;  // metres
  };
  // A side of a polygon in the world: the points p beyond it have n . p > offset (metres).
  struct Side {
    float nx, ny, offset;
  };
  struct Candidate {
    b2Fixture* fixture;
    Collider* collider;
    Box box;  // of all its children
    int children;
    std::uint32_t firstSide, sides;  // a polygon's sides in sides_; none for other shapes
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
  // Where the ray from `start` to `end` (metres) enters a polygon candidate through its sides:
  // the fraction of the way and the side's normal. False when it misses or starts inside.
  bool ClipBySides(const Candidate& candidate, b2Vec2 start, b2Vec2 end, float& fraction,
                   glm::vec2& normal) const;
  // Drops every candidate (crowded or not).
  void Forget();

  // More colliders than this in the region: it counts as crowded.
  static constexpr std::size_t kMaxCandidates = 64;
  std::vector<Candidate> candidates_;  // the static ones first
  std::vector<Side> sides_;            // of the polygons among them, in the same order
  std::size_t statics_ = 0, staticSides_ = 0;
  std::uint64_t staticsOf_ = 0;  // the version of the world's list they came from; 0: none
  Box searched_{};               // where they were searched for
  std::uint32_t layerMask_;
  QueryTriggerInteraction triggers_;
  bool crowded_ = false;        // too many to test one by one
  bool reachesRegion_ = false;  // crowded, or a candidate reaches into the region
};

}  // namespace engine
