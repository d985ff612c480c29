#include "gameplay/props/Ground.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/run/GameParticlesManager.h"
#include "gameplay/run/WholeNumbers.h"

bool Ground::RaisesDust(float relativeSpeed, float bodySpeed, float threshold) {
  const float speed = relativeSpeed + bodySpeed;
  // Within int's range the cut is one conversion; NaN and the ends go to the clamping one.
  // Asked for every stay on the ground of every step.
  const float whole = std::abs(speed) < 2147483648.0f ? static_cast<float>(static_cast<int>(speed))
                                                      : static_cast<float>(TruncateToInt(speed));
  return whole >= threshold;
}

void Ground::OnCollisionEnter(const engine::Collision& collision) {
  DustIf(collision, minForceToParticle);
}

void Ground::OnCollisionStay(const engine::Collision& collision) {
  DustIf(collision, minForceToParticle * 1.25f);
}

void Ground::DustIf(const engine::Collision& collision, float threshold) const {
  const engine::Rigidbody* body = collision.rigidbody.get();
  if (!body || collision.contacts.empty()) return;
  if (!RaisesDust(glm::length(collision.relativeVelocity), glm::length(body->velocity()),
                  threshold))
    return;
  if (GameParticlesManager* particles = GameParticlesManager::instance())
    particles->showDustParticle(collision.contacts.front().point);
}
