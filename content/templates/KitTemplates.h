#pragma once

#include "engine/core/Prefab.h"

// The kit templates by kit id: 1 the pin wheel, 2 the missile, 3 the bomb; an empty prefab
// for an unknown id. Each is built at half size, since hanging a kit on the doll doubles it.
engine::Prefab KitTemplate(int kitID);
