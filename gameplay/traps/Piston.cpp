/*
 * Runs the ram as a coroutine on the physics steps. A chest in the zone starts coroMove, which
 * alternates out and back strokes while `active` holds. ResetPiston ends that loop and opens the
 * zone again.
 */
#include "gameplay/traps/Piston.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/props/Level.h"
#include "gameplay/traps/TrapTargets.h"

void Piston::Awake() {
  Level::onResetTraps().Subscribe(*this, [this] { ResetPiston(); });
}

void Piston::Start() {
  if (random) {
    time = engine::Random::Range(0.3f, 0.65f);
    delay = engine::Random::Range(0.0f, 0.12f);
  }
  // An amount of 2 in 0.5 s gives 4 units per second. With no time the speed is 0 and Stroke ends
  // at once.
  speed = time > 0.0f ? amount / time : 0.0f;
  StopAllCoroutines();
}

void Piston::OnTriggerEnter(engine::Collider& other) {
  if (!trap_targets::PartNamed(other, "Chest")) return;
  active = true;
  StopCoroutine(stroking_);
  stroking_ = StartCoroutine(coroMove());
  if (engine::Collider* zone = trigger.get()) zone->SetEnabled(false);
}

engine::Routine Piston::Stroke(float direction) {
  float moved = 0.0f;
  while (moved < amount) {
    engine::Rigidbody* head = mover.get();
    if (!head) co_return;
    // The last step is cut to fit: an amount of 1 in steps of 0.6 moves 0.6, then 0.4, so the
    // strokes out and back cover equal lengths.
    const float step = std::min(speed * engine::Time::fixedDeltaTime(), amount - moved);
    // Without this a zero speed would keep the loop going for ever.
    if (step <= 0.0f) co_return;
    moved += step;
    head->MovePosition(head->position() - head->transform().up() * (step * direction));
    co_await engine::WaitForFixedUpdate{};
  }
}

void Piston::HeadHome() const {
  engine::Rigidbody* head = mover.get();
  if (!head) return;
  head->transform().SetLocalPosition(glm::vec3(0.0f));
  // Also the target of the next step, so a move still queued cannot carry it off again.
  head->MovePosition(head->transform().position());
}

engine::Routine Piston::coroMove() {
  HeadHome();
  co_await engine::WaitForFixedUpdate{};
  while (active) {
    co_await Stroke(1.0f);
    co_await engine::WaitForSeconds{delay};
    co_await engine::WaitForFixedUpdate{};
    co_await Stroke(-1.0f);
    // Also keeps the loop from spinning without a pause when the strokes end at once.
    co_await engine::WaitForFixedUpdate{};
  }
}

void Piston::ResetPiston() {
  active = false;
  // Stopped before the head goes home, or the stroke could move it again.
  StopCoroutine(stroking_);
  stroking_ = {};
  HeadHome();
  if (engine::Collider* zone = trigger.get()) zone->SetEnabled(true);
}
