/*
 * Spends a use per press and runs a thrust routine that shows the fan while it pushes.
 */
#include "gameplay/kits/PinWheel.h"

#include "engine/core/GameObject.h"
#include "gameplay/kits/KitThrust.h"

int PinWheel::useKit() {
  if (useCount <= 0) return useCount;
  // The stopped routine never reaches its last line, so the fan stays on until the new thrust
  // ends.
  StopAllCoroutines();
  StartCoroutine(coroLaunch());
  --useCount;
  return useCount;
}

engine::Routine PinWheel::coroLaunch() {
  if (engine::GameObject* f = fan.get()) f->SetActive(true);
  co_await KitThrust(rigidbody, launchDuration, launchForce);
  if (engine::GameObject* f = fan.get()) f->SetActive(false);
}
