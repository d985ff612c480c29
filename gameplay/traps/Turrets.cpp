/*
 * Gives each turret its habits and its way of arming. Those that subscribe to onArmTraps in Awake
 * are armed by the level, and each arming ends in Turret::Rearm, whose flags choose the seven
 * shots and the log line.
 */
#include "gameplay/traps/Turrets.h"

#include "gameplay/props/Level.h"

NormalTurret::NormalTurret() : Turret({.lead = 10.0f, .keepsBody = true, .logsShots = true}) {}

void NormalTurret::Awake() {
  Level::onArmTraps().Subscribe(*this, [this] { ResetObject(); });
}

void NormalTurret::ResetObject() {
  // Keeps the arrowCount it was given.
  Rearm(false, true);
}

ArrowTurret::ArrowTurret() : Turret({.lead = 2.0f, .keepsBody = true, .logsShots = true}) {}

void ArrowTurret::ResetObject() {
  Rearm(true, true);
}

// Takes the target's velocity for its lead but does not keep the body in rb.
LazerTurret::LazerTurret() : Turret({.lead = 5.0f, .logsTarget = true}) {}

void LazerTurret::Awake() {
  Level::onArmTraps().Subscribe(*this, [this] { allowShoot(); });
}

void LazerTurret::allowShoot() {
  Rearm(true, false);
}

BladeTurret::BladeTurret() : Turret({.logsAfterShot = true}) {}

void BladeTurret::Awake() {
  Level::onArmTraps().Subscribe(*this, [this] { allowShoot(); });
}

void BladeTurret::allowShoot() {
  Rearm(false, false);
}

BombTurret::BombTurret() : Turret({}) {}

void BombTurret::allowShoot() {
  Rearm(true, true);
}
