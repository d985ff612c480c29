/*
 * Ends a meteor by the first of a collision, its age, a fall below the level or a trap reset.
 */
#include "gameplay/traps/Meteor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "gameplay/props/Level.h"
#include "gameplay/run/RunStage.h"

void Meteor::Awake() {
  Level::onResetTraps().Subscribe(*this, [this] { engine::Object::Destroy(&gameObject()); });
}

void Meteor::Update() {
  age_ += engine::Time::deltaTime();
  const std::optional<float> bottom = run_stage::LevelBottom();
  // Without a known bottom, only the lifetime ends it.
  if (age_ > lifetime || (bottom && transform().position().y < *bottom))
    engine::Object::Destroy(&gameObject());
}

void Meteor::OnCollisionEnter(const engine::Collision& /*collision*/) {
  // Further collisions show no second effect.
  if (hasExploded) return;
  run_stage::ShowMeteorEffect(transform().position());
  BlowUp();
}
