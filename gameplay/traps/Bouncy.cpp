/*
 * Replaces the object's landing speed with a fixed kick when it hits an object that carries
 * Ground.
 */
#include "gameplay/traps/Bouncy.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/props/Ground.h"
#include "gameplay/traps/TrapTargets.h"

void Bouncy::Awake() {
  rigidbody = gameObject().GetComponent<engine::Rigidbody>();
}

void Bouncy::OnCollisionEnter(const engine::Collision& collision) {
  engine::Rigidbody* body = rigidbody.get();
  const engine::GameObject* other = collision.gameObject.get();
  if (!body || !other || !other->GetComponent<Ground>() || collision.contacts.empty()) return;
  // Without this stop the kick would add to the landing speed; with it, force 12 on mass 2 gives 6
  // units per second after any fall.
  body->SetVelocity(glm::vec3(0.0f));
  body->AddForce(trap_targets::Direction(body->position() - collision.contacts[0].point) * force,
                 engine::ForceMode::Impulse);
}
