#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/ShapeSink.h"

namespace engine {

class Rigidbody;
struct ColliderState;

// The base of every collider. A collider belongs to the Rigidbody on its object or on the
// nearest ancestor; without one it is static. Its shape follows the object's world scale and
// pose: changes made through the Transform reach the physics before the next step or query.
// Disabling the component (or its object) takes the shape out of the world.
class Collider : public Component {
 public:
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  // A trigger reports OnTriggerEnter/Stay/Exit and pushes nothing. Switching at run time ends
  // the contacts the collider has; they begin again as the other kind.
  void SetTrigger(bool trigger);

  const PhysicsMaterial& material() const { return material_; }
  void SetMaterial(const PhysicsMaterial& material);

  // The body this collider moves with; null for a static collider.
  Rigidbody* attachedRigidbody() const;

  // World-space bounds of the shape as authored (game units).
  Bounds bounds() const;

  // Hands the shape to `sink` in this object's local frame.
  virtual void Describe(ShapeSink& sink) const = 0;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  Collider();
  // Subclasses call this when their geometry changes; the shape is rebuilt before the next
  // step or query.
  void ShapeChanged();

 private:
  friend class WorldCore;
  friend class ContactDispatcher;
  friend class LayerFilter;
  bool isTrigger_ = false;
  PhysicsMaterial material_;
  std::unique_ptr<ColliderState> physics_;
  // Counts the colliders made before this one: it orders contact calls the same way however
  // freed object ids are reused.
  std::uint64_t sequence_;
};

}  // namespace engine
