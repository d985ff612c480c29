/*
 * Answers Box2D's question whether two fixtures may touch. FilterFor packs a collider's layer and
 * an ignore flag into the fixture's filter data, and ShouldCollide reads them back: first the
 * layer matrix, then, only when both flags are set, the set of ignored pairs. Changes here do not
 * reach contacts that already exist until the fixtures are refiltered.
 */
#include "engine/physics/internal/LayerFilter.h"

#include "engine/core/ObjectRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/internal/B2Convert.h"
#include "engine/physics/internal/PhysicsState.h"

namespace engine {
namespace {

bool ValidLayer(int layer) {
  return layer >= 0 && layer < 32;
}

// WorldCore::ColliderOf, inline.
const Collider* ColliderOf(b2Fixture& fixture) {
  return static_cast<const Collider*>(
      ObjectRegistry::Resolve(UnpackId(fixture.GetUserData().pointer)));
}

}  // namespace

LayerFilter::LayerFilter() {
  // At the start every layer collides with every layer, itself included.
  matrix_.fill(0xFFFFFFFFu);
}

// The layer rides in categoryBits, the collider's "has ignored pairs" in bit 0 of maskBits
// (Box2D's own use of them is replaced by this filter).
b2Filter LayerFilter::FilterFor(int layer, bool hasIgnores) {
  b2Filter filter;
  filter.categoryBits = static_cast<std::uint16_t>(ValidLayer(layer) ? layer : 0);
  filter.maskBits = hasIgnores ? 1u : 0u;
  filter.groupIndex = 0;
  return filter;
}

bool LayerFilter::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
  const b2Filter& fa = fixtureA->GetFilterData();
  const b2Filter& fb = fixtureB->GetFilterData();
  if (!LayersCollide(fa.categoryBits, fb.categoryBits)) return false;
  if ((fa.maskBits & fb.maskBits & 1u) == 0) return true;  // a pair is ignored on both sides
  const Collider* a = ColliderOf(*fixtureA);
  const Collider* b = ColliderOf(*fixtureB);
  // A flagged pair with a collider that no longer resolves does not collide.
  return a && b && !Ignored(a->id(), b->id());
}

bool LayerFilter::LayersCollide(int a, int b) const {
  // The range check also keeps the shift below 32 bits.
  if (!ValidLayer(a) || !ValidLayer(b)) return false;
  return (matrix_[static_cast<std::size_t>(a)] >> b) & 1u;
}

// Writes both rows so that the matrix stays symmetric: for layers 2 and 5 it changes bit 5 of row
// 2 and bit 2 of row 5.
void LayerFilter::SetLayersCollide(int a, int b, bool collide) {
  if (!ValidLayer(a) || !ValidLayer(b)) return;
  auto set = [collide](std::uint32_t& row, int bit) {
    row = collide ? (row | (1u << bit)) : (row & ~(1u << bit));
  };
  set(matrix_[static_cast<std::size_t>(a)], b);
  set(matrix_[static_cast<std::size_t>(b)], a);
}

std::uint32_t LayerFilter::CollisionMask(int layer) const {
  return ValidLayer(layer) ? matrix_[static_cast<std::size_t>(layer)] : 0u;
}

// The smaller id goes first, so (a, b) and (b, a) name the same entry.
LayerFilter::Pair LayerFilter::Key(ObjectId a, ObjectId b) {
  const std::uint64_t pa = PackId(a), pb = PackId(b);
  return pa < pb ? Pair{pa, pb} : Pair{pb, pa};
}

bool LayerFilter::Ignored(ObjectId a, ObjectId b) const {
  return ignored_.count(Key(a, b)) > 0;
}

void LayerFilter::SetIgnored(ObjectId a, ObjectId b, bool ignored) {
  if (ignored)
    ignored_.insert(Key(a, b));
  else
    ignored_.erase(Key(a, b));
}

void LayerFilter::Forget(ObjectId collider) {
  const std::uint64_t packed = PackId(collider);
  std::erase_if(ignored_,
                [packed](const Pair& p) { return p.first == packed || p.second == packed; });
}

}  // namespace engine
