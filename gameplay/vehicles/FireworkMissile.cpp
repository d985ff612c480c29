/*
 * Frees the parts and runs the thrust as a coroutine that ends in the blast.
 */
#include "gameplay/vehicles/FireworkMissile.h"

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/traps/Explosive.h"
#include "gameplay/vehicles/VehiclePart.h"

void FireworkMissile::StartMoving(float amount, Doll& /*doll*/) {
  FreeParts();
  // Ends an earlier launch, which would add a second thrust and its own blast.
  StopAllCoroutines();
  StartCoroutine(coroLaunch(amount));
}

engine::Routine FireworkMissile::coroLaunch(float amount) {
  float elapsed = 0.0f;
  while (elapsed < launchDuration) {
    // Looked up anew at every step, so a missing body or end point only skips the push while the
    // time runs on.
    const VehiclePart* part = PartToPush();
    engine::Rigidbody* body = part ? part->rigidbody.get() : nullptr;
    const engine::Transform* from = endpush.get();
    const engine::Transform* to = startpush.get();
    if (body && from && to)
      body->AddForce(
          (to->position() - from->position()) * launchForce * amount * engine::Time::timeScale(),
          engine::ForceMode::Force);
    elapsed += engine::Time::deltaTime();
    co_await engine::WaitForFixedUpdate{};
  }
  if (Explosive* warhead = explo.get()) warhead->BlowUp();
}
