#pragma once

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
  bool empty() const { return !crowded_ && candidates_.empty(); }

  // The nearest hit along the ray, as Physics::Raycast reports it, for a ray that stays
  // inside the region (a ray leaving it may miss colliders outside).
  std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                    float maxDistance) const;

 private:
  struct Candidate {
    b2Fixture* fixture;
    Collider* collider;
  };
  std::vector<Candidate> candidates_;
  std::uint32_t layerMask_;
  QueryTriggerInteraction triggers_;
  bool crowded_ = false;  // too many to test one by one
};

}  // namespace engine
