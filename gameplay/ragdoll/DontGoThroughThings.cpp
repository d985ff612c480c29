#include "gameplay/ragdoll/DontGoThroughThings.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

void DontGoThroughThings::Start() {
  myRigidbody = gameObject().GetComponent<engine::Rigidbody>();
  myCollider = gameObject().GetComponent<engine::Collider>();
  if (engine::Rigidbody* body = myRigidbody.get()) previousPosition = body->position();
  if (const engine::Collider* collider = myCollider.get()) {
    const glm::vec3 half = collider->bounds().extents;
    // Planar: z carries no thickness.
    minimumExtent = std::min(half.x, half.y);
  }
  partialExtent = minimumExtent * (1.0f - skinWidth);
  sqrMinimumExtent = minimumExtent * minimumExtent;
}

void DontGoThroughThings::FixedUpdate() {
  engine::Rigidbody* body = myRigidbody.get();
  engine::Collider* self = myCollider.get();
  if (!body || !self) return;
  const glm::vec3 position = body->position();
  // A kinematic body is placed by code (the doll in its seat pose), never swept.
  if (body->isKinematic()) {
    previousPosition = position;
    return;
  }
  const glm::vec3 movement = position - previousPosition;
  const float sqrMovement = glm::dot(movement, movement);
  if (!(sqrMovement > sqrMinimumExtent && std::isfinite(sqrMovement))) {
    previousPosition = position;
    return;
  }
  const float length = std::sqrt(sqrMovement);
  const auto hit = engine::Physics::Raycast(previousPosition, movement, length, layerMask,
                                            engine::QueryTriggerInteraction::Collide);
  if (hit) {
    engine::Collider* other = hit->collider.get();
    if (!other) return;
    if (other->isTrigger()) {
      // Copied first: a handler may add or remove components.
      std::vector<engine::Ref<engine::Component>> receivers;
      for (const auto& component : other->gameObject().components())
        receivers.emplace_back(component.get());
      for (const auto& receiver : receivers)
        if (engine::Component* c = receiver.get(); c && !c->pendingDestroy())
          engine::Engine::SafeCall(*c, "OnTriggerEnter", [&] { c->OnTriggerEnter(*self); });
    } else if (other != self) {
      body->SetPosition(hit->point - (movement / length) * partialExtent);
    }
  }
  // Read again: the cast brought in transforms moved by code, and a hit may have moved it.
  previousPosition = body->position();
}
