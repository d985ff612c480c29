#pragma once

#include "engine/core/Prefab.h"

// The built-in level layouts by level id (0 to 13); an empty prefab for an unknown id.
engine::Prefab LevelLayout(int levelID);
// How many built-in layouts there are (ids 0 to count - 1).
int LevelLayoutCount();
