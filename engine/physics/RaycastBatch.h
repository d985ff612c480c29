#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "engine/physics/Bounds.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

class b2Fixture;

namespace engine {

// Many short rays cast in one region at one moment (a particle system's particles in a
// step): the colliders of the mask that reach into the region are found once, and each ray
// is then tested against those alone instead of searching the whole world. Valid until
// anything moves, is added or removed (build it, cast, drop it). A region crowded with
// colliders casts each ray through the world as Physics::Raycast does.
class RaycastBatch {
 public:
  // `region` in world units (x-y); `layerMask` and `triggers` as for Physics::Raycast.
  RaycastBatch(const Bounds& region, std::uint32_t layerMask,
               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  // Whether no collider reaches into the region (then no ray inside it hits anything).
  bool empty() const { return !crowded_ && count_ == 0; }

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
  // 1): what a falling particle needs to land, without the hit's handles.
  std::optional<Landing> Land(glm::vec2 origin, glm::vec2 unit, float maxDistance) const;

 private:
  struct Candidate {
    b2Fixture* fixture;
    Collider* collider;
    float lowerX, lowerY, upperX, upperY;  // the box of all its children (metres)
    int children;
  };
  struct Nearest {
    const Candidate* candidate = nullptr;  // none: the ray meets nothing
    glm::vec2 normal{0.0f};
    float distance = 0.0f;
  };
  // The nearest of the candidates along a finite ray from `origin` along `unit`.
  Nearest FindNearest(glm::vec2 origin, glm::vec2 unit, float maxDistance) const;

  // More colliders than this in the region: it counts as crowded.
  static constexpr std::size_t kMaxCandidates = 64;
  std::array<Candidate, kMaxCandidates> candidates_;  // the first count_ of them
  std::size_t count_ = 0;
  std::uint32_t layerMask_;
  QueryTriggerInteraction triggers_;
  bool crowded_ = false;  // too many to test one by one
};

}  // namespace engine
