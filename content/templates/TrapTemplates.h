#pragma once

#include "engine/core/Prefab.h"

// The templates of the mechanical traps, each built around its root's origin at unit scale
// (the props of the slots carry a Prop on the root).
namespace trap_templates {
engine::Prefab SpringPlate();
engine::Prefab BoxingGlove();
engine::Prefab Saw();
engine::Prefab SawPendulum();
engine::Prefab Piston();
engine::Prefab BearTrap();
engine::Prefab SteamVent();
engine::Prefab Bumper();
engine::Prefab BouncyBall();
}  // namespace trap_templates
