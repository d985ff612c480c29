/*
 * Helps the traps find the doll part behind a contact and build flat push directions.
 */
#include "gameplay/traps/TrapTargets.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/ragdoll/DollPart.h"

namespace trap_targets {
namespace {
constexpr float kNoDirection = 0.00001f;
}

DollPart* PartOf(const engine::GameObject& object) {
  return object.GetComponent<DollPart>();
}

DollPart* PartOf(const engine::Collider& c) {
  // The collider's own object comes first; the body is asked only when that has no part.
  if (DollPart* part = PartOf(c.gameObject())) return part;
  const engine::Rigidbody* body = c.attachedRigidbody();
  return body ? PartOf(body->gameObject()) : nullptr;
}

DollPart* PartNamed(const engine::Collider& c, const char* name) {
  DollPart* part = PartOf(c);
  return part && part->gameObject().name() == name ? part : nullptr;
}

glm::vec3 Direction(glm::vec3 v) {
  v.z = 0.0f;
  const float length = glm::length(v);
  // (3, 4, 9) becomes (0.6, 0.8, 0). The zero case avoids dividing by nothing, and a force scaled
  // by it vanishes.
  return length < kNoDirection ? glm::vec3(0.0f) : v / length;
}

}  // namespace trap_targets
