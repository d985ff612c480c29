/*
 * Resolves both handles on each call, so a body gone since the hit falls through to its collider.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Transform* RaycastHit::transform() const {
  if (Rigidbody* body = rigidbody.get()) return &body->transform();
  if (Collider* hit = collider.get()) return &hit->transform();
  return nullptr;
}

}  // namespace engine
