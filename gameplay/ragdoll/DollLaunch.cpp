#include "gameplay/ragdoll/DollLaunch.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/ragdoll/Doll.h"
#include "gameplay/ragdoll/DollPart.h"

namespace {

constexpr float kPushRadius = 2.0f;

}  // namespace

void PushOff(Doll& doll, float amount) {
  engine::Transform* start = doll.pushStart.get();
  if (!start) return;
  const glm::vec3 from = start->position();
  const auto colliders = engine::Physics::OverlapCircle(from, kPushRadius);
  if (colliders.empty()) return;
  const float r = engine::Random::Range(0.9f, 1.1f);
  glm::vec3 direction = doll.pushEnd ? doll.pushEnd->position() - from : glm::vec3(0.0f);
  const float length = glm::length(direction);
  direction = length < 0.00001f ? glm::vec3(0.0f) : direction / length;
  const glm::vec3 impulse = direction * (r * doll.pushForce * amount * 0.25f);
  for (engine::Collider* collider : colliders) {
    if (!collider->gameObject().GetComponent<DollPart>()) continue;
    engine::Rigidbody* body = collider->attachedRigidbody();
    if (!body) continue;
    body->AddForceAtPosition(impulse, from, engine::ForceMode::Impulse);
    // The push far from a part's centre spins it; its spin limit holds from this moment, not
    // only after the next step, or the hinges tear at the launch.
    const float spin = body->angularVelocity();
    const float limit = body->maxAngularVelocity();
    if (std::fabs(spin) > limit) body->SetAngularVelocity(std::copysign(limit, spin));
  }
  start->gameObject().SetActive(false);
}
