/*
 * Holds the shot still until shoot() fixes its direction. After that Update moves it and hands
 * bodiless colliders ahead to OnSolidAhead, while the trigger hands whatever it meets to OnTouch.
 */
#include "gameplay/traps/FlyingExplosive.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "gameplay/props/Level.h"
#include "gameplay/traps/FlightStep.h"

void FlyingExplosive::Awake() {
  collider = gameObject().GetComponent<engine::Collider>();
  Level::onResetTraps().Subscribe(*this, [this] { engine::Object::Destroy(&gameObject()); });
}

void FlyingExplosive::shoot() {
  shootVector = transform().right();
  flying = true;
  // Detached, so the turret's later movements do not carry it.
  transform().SetParent(nullptr, true);
}

void FlyingExplosive::Update() {
  if (!flying) return;
  hitR = FlightStep(transform(), shootVector, speed);
  if (!hitR) return;
  engine::Collider* hit = hitR->collider.get();
  if (hit && !hit->attachedRigidbody()) OnSolidAhead(*hit);
}

void FlyingExplosive::OnTriggerEnter(engine::Collider& other) {
  if (flying) OnTouch(other);
}
