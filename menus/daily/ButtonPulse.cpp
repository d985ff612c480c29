/*
 * Turns elapsed real time into a phase that wraps at 1, and the phase into a scale, starting again
 * from rest after each disable.
 */
#include "menus/daily/ButtonPulse.h"

#include <cmath>
#include <glm/glm.hpp>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void ButtonPulse::Update() {
  if (period <= 0.0f) return;
  phase_ = std::fmod(phase_ + engine::Time::unscaledDeltaTime() / period, 1.0f);
  // Phase 0 gives scale 1 and phase 0.5 gives 1 + amount, 1.08 by default, so the wrap back to 0
  // causes no jump.
  const float s = 1.0f + amount * 0.5f * (1.0f - std::cos(phase_ * 2.0f * glm::pi<float>()));
  transform().SetLocalScale(glm::vec3(s, s, 1.0f));
}

void ButtonPulse::OnDisable() {
  phase_ = 0.0f;
  transform().SetLocalScale(glm::vec3(1.0f));
}
