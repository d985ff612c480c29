/*
 * Passes the trigger and reset events on to the two jaws, mirroring one angle between them, and
 * does without a jaw that is not set.
 */
#include "gameplay/traps/BearTrap.h"

#include "gameplay/props/Level.h"
#include "gameplay/traps/BearTrapTeeth.h"
#include "gameplay/traps/TrapTargets.h"

void BearTrap::Awake() {
  Level::onResetTraps().Subscribe(*this, [this] { Reset(); });
}

// Each further part that enters starts the bite again on both jaws.
void BearTrap::OnTriggerEnter(engine::Collider& other) {
  if (!trap_targets::PartOf(other)) return;
  if (BearTrapTeeth* jaw = Right.get()) jaw->Bite({0.0f, 0.0f, kJawAngle});
  if (BearTrapTeeth* jaw = Left.get()) jaw->Bite({0.0f, 0.0f, -kJawAngle});
}

void BearTrap::Reset() {
  if (BearTrapTeeth* jaw = Right.get()) jaw->Open();
  if (BearTrapTeeth* jaw = Left.get()) jaw->Open();
}
