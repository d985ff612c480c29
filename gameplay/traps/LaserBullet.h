#pragma once

#include "gameplay/traps/FlyingExplosive.h"

// A turret's laser bullet: it flies until it meets a body (through its trigger) or a wall or
// the ground (ahead of it), and blows up there. Triggers without a body let it pass.
class LaserBullet : public FlyingExplosive {
 protected:
  void OnSolidAhead(engine::Collider& /*solid*/) override { BlowUp(); }
  void OnTouch(engine::Collider& other) override;
};
