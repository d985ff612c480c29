/*
 * Finds the other side's transform, preferring the body because a compound body's collider may sit
 * on a child object.
 */
#include "engine/physics/Collision.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Transform* Collision::transform() const {
  if (Rigidbody* body = rigidbody.get()) return &body->transform();
  if (Collider* other = collider.get()) return &other->transform();
  return nullptr;
}

}  // namespace engine
