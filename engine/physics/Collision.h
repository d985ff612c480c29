#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// One point where two colliders touch, as seen by the receiving side.
struct ContactPoint {
  glm::vec3 point{0.0f};       // world position (units)
  glm::vec3 normal{0.0f};      // unit normal pointing toward the receiver
  float separation = 0.0f;     // negative while the shapes overlap (units)
  Ref<Collider> thisCollider;  // the receiver's collider (which one, on a compound body)
};

// A contact between two solid colliders, handed to OnCollisionEnter, Stay and Exit of the
// components of each collider's object and of its body's object, after the physics step.
struct Collision {
  Ref<Collider> collider;      // the other collider
  Ref<Rigidbody> rigidbody;    // the other collider's body; none for a static collider
  Ref<GameObject> gameObject;  // the other collider's object
  // The other side's velocity minus the receiver's (units per second): at first contact (before
  // the step resolved it) for an enter, the current one for a stay or an exit.
  glm::vec3 relativeVelocity{0.0f};
  // The impulse the contact gave the receiver in the last step (mass * units / s).
  glm::vec3 impulse{0.0f};
  // The touching points; an exit has none. On an exit the other side reads none when it was
  // destroyed.
  std::vector<ContactPoint> contacts;

  int contactCount() const { return static_cast<int>(contacts.size()); }
  const ContactPoint& GetContact(int index) const {
    return contacts.at(static_cast<std::size_t>(index));
  }
  // The other side's body transform, else its collider's; null when it is gone.
  Transform* transform() const;
};

}  // namespace engine
