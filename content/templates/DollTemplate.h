#pragma once

#include "content/templates/DollSkin.h"
#include "engine/core/Prefab.h"

// The doll template of one skin: the fourteen parts of the skeleton table as kinematic bodies
// on hinges, with the skin's art, the bone pictures, holders, the push markers, the sounds and
// the seat poses.
engine::Prefab DollTemplate(const DollSkin& skin);
