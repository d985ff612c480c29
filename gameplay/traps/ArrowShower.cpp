/*
 * Spawns pairs of arrows from a coroutine once a doll part enters the trigger, then stays spent
 * until allowShoot() runs.
 */
#include "gameplay/traps/ArrowShower.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "gameplay/props/Level.h"
#include "gameplay/traps/Arrow.h"
#include "gameplay/traps/TrapTargets.h"

namespace {
constexpr int kArrowsPerRound = 2;
}

void ArrowShower::Awake() {
  Level::onArmTraps().Subscribe(*this, [this] { allowShoot(); });
}

void ArrowShower::OnTriggerEnter(engine::Collider& other) {
  if (!canAttack || !trap_targets::PartOf(other)) return;
  // Cleared before the coroutine starts, so the doll's other parts do not start further showers.
  canAttack = false;
  StartCoroutine(shoot(delayShoot));
}

engine::Routine ArrowShower::shoot(float delay) {
  // With arrowCount 3 and a delay of 0.5, six arrows leave in pairs at 0, 0.5 and 1 second.
  for (int round = 0; round < arrowCount; ++round) {
    for (int i = 0; i < kArrowsPerRound; ++i) Loose();
    co_await engine::WaitForSeconds{delay};
  }
}

void ArrowShower::Loose() {
  if (!arrowPrefab) return;
  const glm::vec3 at =
      transform().position() + transform().right() * engine::Random::Range(-shootRange, shootRange);
  // An arrow flies along its own right axis; this quarter turn about z points that axis along the
  // shower's up.
  const glm::quat turn = glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 0.0f, 1.0f));
  engine::GameObject* shot =
      engine::Instantiate(arrowPrefab, at, transform().rotation() * turn, &transform());
  if (Arrow* arrow = shot ? shot->GetComponent<Arrow>() : nullptr) arrow->shoot();
}
