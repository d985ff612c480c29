/*
 * Frees the parts, ends an earlier lift and starts a new one through PushRightAndUp; without a
 * first part nothing is lifted.
 */
#include "gameplay/vehicles/UFO.h"

#include "gameplay/vehicles/PushRoutine.h"
#include "gameplay/vehicles/VehiclePart.h"

void UFO::StartMoving(float /*amount*/, Doll& /*doll*/) {
  FreeParts();
  StopAllCoroutines();
  if (const VehiclePart* part = PartToPush()) StartCoroutine(coroFlyUp(part->rigidbody));
}

engine::Routine UFO::coroFlyUp(engine::Ref<engine::Rigidbody> pushUp) const {
  return PushRightAndUp(std::move(pushUp), flyForce, flyTime);
}
