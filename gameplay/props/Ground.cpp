/*
 * Feeds both new and lasting contacts through one check that compares impact strength with a
 * threshold and shows dust at the first contact point.
 */
#include "gameplay/props/Ground.h"

#include <glm/geometric.hpp>

#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/run/GameParticlesManager.h"
#include "gameplay/run/WholeNumbers.h"

bool Ground::RaisesDust(float relativeSpeed, float bodySpeed, float threshold) {
  // Against a threshold of 65, a sum of 65.9 is cut to 65 and passes, while 64.9 becomes 64 and
  // fails.
  return static_cast<float>(TruncateToInt(relativeSpeed + bodySpeed)) >= threshold;
}

void Ground::OnCollisionEnter(const engine::Collision& collision) {
  DustIf(collision, minForceToParticle);
}

void Ground::OnCollisionStay(const engine::Collision& collision) {
  // A lasting contact needs a quarter more: the default 65 becomes 81.25, which a whole number
  // first reaches at 82.
  DustIf(collision, minForceToParticle * 1.25f);
}

void Ground::DustIf(const engine::Collision& collision, float threshold) const {
  const engine::Rigidbody* body = collision.rigidbody.get();
  // The contacts must not be empty, since front() is read below.
  if (!body || collision.contacts.empty()) return;
  if (!RaisesDust(glm::length(collision.relativeVelocity), glm::length(body->velocity()),
                  threshold))
    return;
  if (GameParticlesManager* particles = GameParticlesManager::instance())
    particles->showDustParticle(collision.contacts.front().point);
}
