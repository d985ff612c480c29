#pragma once

#include "engine/core/Prefab.h"

// The templates of the level's explosives: the TNT barrel of the prop slots, the meteor of a
// shower, and the blade and laser bullet a turret loads (inert until it shoots them, flying
// along their right axis).
namespace explosive_templates {
engine::Prefab TntBarrel();
engine::Prefab Meteor();
engine::Prefab ExplodingBlade();
engine::Prefab LaserBullet();
}  // namespace explosive_templates
