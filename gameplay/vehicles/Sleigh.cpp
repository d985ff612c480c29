/*
 * Frees the parts, ends an earlier pull and starts a new one through PushRightAndUp; without a
 * first part nothing is pulled.
 */
#include "gameplay/vehicles/Sleigh.h"

#include "gameplay/vehicles/PushRoutine.h"
#include "gameplay/vehicles/VehiclePart.h"

void Sleigh::StartMoving(float /*amount*/, Doll& /*doll*/) {
  FreeParts();
  StopAllCoroutines();
  if (const VehiclePart* part = PartToPush()) StartCoroutine(coroMove(part->rigidbody));
}

engine::Routine Sleigh::coroMove(engine::Ref<engine::Rigidbody> move) const {
  return PushRightAndUp(std::move(move), moveForce, moveTime);
}
