/*
 * Frees the parts, then pushes the first one: bounceForce 400 at amount 0.5 gives the impulse
 * (400, 200, 0).
 */
#include "gameplay/vehicles/BouncyBall.h"

#include "engine/physics/Rigidbody.h"
#include "gameplay/vehicles/VehiclePart.h"

void BouncyBall::StartMoving(float amount, Doll& /*doll*/) {
  FreeParts();
  if (const VehiclePart* part = PartToPush())
    if (engine::Rigidbody* body = part->rigidbody.get())
      body->AddForce(glm::vec3(2.0f, 1.0f, 0.0f) * bounceForce * amount,
                     engine::ForceMode::Impulse);
}
