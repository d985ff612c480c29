/*
 * Ties a collider's life to the physics world: enabling adds it, disabling or destruction removes
 * it. While physics_->world is null, changes are only stored in the fields.
 */
#include "engine/physics/Collider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/internal/ColliderShapes.h"
#include "engine/physics/internal/PhysicsState.h"
#include "engine/physics/internal/WorldCore.h"

namespace engine {
namespace {
std::uint64_t g_collidersMade = 0;
}  // namespace

Collider::Collider() : physics_(std::make_unique<ColliderState>()), sequence_(g_collidersMade++) {}

Collider::~Collider() {
  if (physics_->world) physics_->world->RemoveCollider(*this);
}

void Collider::SetTrigger(bool trigger) {
  // Reset ends current contacts, so an unchanged value must not reach it.
  if (trigger == isTrigger_) return;
  isTrigger_ = trigger;
  if (physics_->world) physics_->world->Reset(*this);
}

void Collider::SetMaterial(const PhysicsMaterial& material) {
  material_ = material;
  ShapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
  // Pending changes may alter the owning body, so they are flushed before it is read.
  if (physics_->world) physics_->world->FlushPending();
  return physics_->attached.get();
}

Bounds Collider::bounds() const {
  // Measured from the live transform, so no flush is needed and a disabled collider works too.
  const Transform& t = transform();
  ColliderFrame frame;
  frame.offset = glm::vec2(t.position());
  frame.angle = glm::radians(t.angleZ());
  frame.scale = glm::vec2(t.lossyScale());
  ColliderShapes shapes(frame);
  Describe(shapes);
  return shapes.bounds(t.position().z);
}

void Collider::OnEnable() {
  WorldCore::Current().AddCollider(*this);
}

void Collider::OnDisable() {
  if (physics_->world) physics_->world->RemoveCollider(*this);
}

void Collider::OnDestroy() {
  // Ignored pairs go by id and ids are reused; a stale pair would affect a later collider.
  if (physics_->hasIgnores) WorldCore::Current().filter().Forget(id());
}

void Collider::ShapeChanged() {
  if (physics_->world) physics_->world->MarkDirty(*this);
}

}  // namespace engine
