#pragma once

#include "engine/core/Prefab.h"

// The templates of the turrets, of the arrow shower and of the arrow they fire. A turret
// stands on its root's origin and watches a circle around it; the shower rains downwards
// from its root.
namespace turret_templates {
engine::Prefab Arrow();
engine::Prefab NormalTurret();
engine::Prefab ArrowTurret();
engine::Prefab LazerTurret();
engine::Prefab BladeTurret();
engine::Prefab BombTurret();
engine::Prefab ArrowShower();
}  // namespace turret_templates
