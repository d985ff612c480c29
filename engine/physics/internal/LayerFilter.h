#pragma once

#include <box2d/box2d.h>

#include <array>
#include <cstdint>
#include <set>
#include <utility>

#include "engine/core/ObjectId.h"

namespace engine {

// Decides which fixtures touch, replacing Box2D's group and mask logic: a 32 x 32 layer matrix
// and a set of ignored collider pairs. Whoever changes either refilters the affected fixtures.
// Each fixture carries its collider's layer and whether it has ignored pairs in its Box2D
// filter data (see FilterFor), so most pairs are decided without looking the colliders up.
class LayerFilter final : public b2ContactFilter {
 public:
  LayerFilter();

  // The filter data of a fixture of a collider on `layer` (0 to 31).
  static b2Filter FilterFor(int layer, bool hasIgnores);

  bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;

  bool LayersCollide(int a, int b) const;
  void SetLayersCollide(int a, int b, bool collide);
  std::uint32_t CollisionMask(int layer) const;

  bool Ignored(ObjectId a, ObjectId b) const;
  void SetIgnored(ObjectId a, ObjectId b, bool ignored);
  // Drops every pair that names the collider.
  void Forget(ObjectId collider);

 private:
  using Pair = std::pair<std::uint64_t, std::uint64_t>;
  static Pair Key(ObjectId a, ObjectId b);

  std::array<std::uint32_t, 32> matrix_;
  std::set<Pair> ignored_;
};

}  // namespace engine
