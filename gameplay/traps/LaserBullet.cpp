/*
 * Blows the bullet up when its trigger meets a body.
 */
#include "gameplay/traps/LaserBullet.h"

#include "engine/physics/Collider.h"

void LaserBullet::OnTouch(engine::Collider& other) {
  if (other.attachedRigidbody()) BlowUp();
}
