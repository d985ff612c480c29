#pragma once

#include "engine/core/Prefab.h"

// The templates of the level's explosives: the TNT barrel of the prop slots, the meteor of a
// shower, and the blade and laser bullet a turret loads (inert until it shoots them, flying
// along their right axis).
class Explosive;

namespace explosive_templates {

// An explosive's tuning. Units: game units, impulses in mass * units / s, speeds in units per
// second, times in game seconds.
struct Blast {
  float triggerForce;  // impact speed that sets it off
  float blowForce;
  float blowRadius;
  float shakeDuration;
};

// Gives `explosive` the blast's values and the explosion sound.
void Arm(Explosive& explosive, const Blast& blast);

engine::Prefab TntBarrel();
engine::Prefab Meteor();
engine::Prefab ExplodingBlade();
engine::Prefab LaserBullet();
}  // namespace explosive_templates
