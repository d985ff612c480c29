#pragma once

#include "engine/core/Prefab.h"
#include "foundation/catalogue/items/LevelTemplate.h"

// The empty level that carries a custom map: spawn points at the origin and the map box as
// its bounds, no ground of its own.
LevelTemplate BlankLevel();
// The ground piece a custom map starts on, under the blank level's spawn points.
engine::Prefab StartGround();
