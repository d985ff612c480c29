#pragma once

#include "gameplay/traps/Turret.h"

// The five turrets. The level arms the normal, blade and laser turrets at every launch; the
// arrow and bomb turrets are armed by nothing, so each attacks once in its life (a prop on a
// slot is a fresh copy every run).

// Fires arrows, leading the target by ten frames.
class NormalTurret : public Turret {
 public:
  NormalTurret();
  void Awake() override;
  void ResetObject();
};

// Fires arrows, leading the target by two frames.
class ArrowTurret : public Turret {
 public:
  ArrowTurret();
  void ResetObject();
};

// Fires laser bullets, leading the target by five frames; seven shots an attack once armed.
class LazerTurret : public Turret {
 public:
  LazerTurret();
  void Awake() override;
  void allowShoot();
};

// Fires exploding blades where the target is.
class BladeTurret : public Turret {
 public:
  BladeTurret();
  void Awake() override;
  void allowShoot();
};

// Fires exploding blades where the target is.
class BombTurret : public Turret {
 public:
  BombTurret();
  void allowShoot();
};
