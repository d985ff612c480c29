#include "gameplay/traps/FlyingExplosive.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "gameplay/props/Level.h"

namespace {

constexpr float kFeelAhead = 1.0f;  // units

}  // namespace

void FlyingExplosive::Awake() {
  collider = gameObject().GetComponent<engine::Collider>();
  Level::onResetTraps().Subscribe(*this, [this] { engine::Object::Destroy(&gameObject()); });
}

void FlyingExplosive::shoot() {
  shootVector = transform().right();
  flying = true;
  transform().SetParent(nullptr, true);
}

void FlyingExplosive::Update() {
  if (!flying) return;
  const glm::vec3 from = transform().position();
  const float step = speed * engine::Time::deltaTime();
  transform().SetPosition(from + shootVector * step);
  // The ray feels one unit ahead of the new position, and covers the step just flown too, so
  // a fast shot cannot pass through a thin wall between two frames. Triggers (prop slots,
  // other shots) are felt through OnTriggerEnter, not the ray.
  hitR = engine::Physics::Raycast(from, shootVector, step + kFeelAhead, engine::Physics::kAllLayers,
                                  engine::QueryTriggerInteraction::Ignore);
  if (!hitR) return;
  engine::Collider* hit = hitR->collider.get();
  if (hit && !hit->attachedRigidbody()) OnSolidAhead(*hit);
}

void FlyingExplosive::OnTriggerEnter(engine::Collider& other) {
  if (flying) OnTouch(other);
}
