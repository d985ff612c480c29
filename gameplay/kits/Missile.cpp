/*
 * Runs a single launch from press to blast, with the routine handling thrust, release and
 * explosion in turn.
 */
#include "gameplay/kits/Missile.h"

#include "engine/core/GameObject.h"
#include "engine/render/TrailRenderer.h"
#include "gameplay/kits/KitThrust.h"

int Missile::useKit() {
  // The flag is never cleared, so a repeated use changes neither the count nor the running thrust.
  if (launching_) return useCount;
  launching_ = true;
  --useCount;
  StartCoroutine(coroLaunch());
  return useCount;
}

engine::Routine Missile::coroLaunch() {
  if (engine::TrailRenderer* trail = trailRenderer.get()) trail->gameObject().SetActive(true);
  co_await KitThrust(rigidbody, launchDuration, launchForce);
  // The weld goes first, so the missile is told to let go of the doll before it explodes.
  Detach();
  BlowUp();
}

void Missile::BlowUp() {
  Blast({.pushFactor = 1.0f,
         .vibrate = true,
         .logQuake = false,
         .playSound = true,
         .hideUseKit = true});
}
