/*
 * Keeps at most one turning tween per jaw, so a new bite replaces the running one.
 */
#include "gameplay/traps/BearTrapTeeth.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"

void BearTrapTeeth::Bite(const glm::vec3& target) {
  bite_.Kill();
  bite_ = engine::DORotate(transform(), target.z, kBiteTime);
}

void BearTrapTeeth::Open() {
  // A tween left running would turn the jaw shut again.
  bite_.Kill();
  transform().SetEulerAngles(glm::vec3(0.0f));
}

void BearTrapTeeth::OnCollisionEnter(const engine::Collision& /*collision*/) {
  CanMove = false;
}
