#pragma once

#include "content/templates/ArtLibrary.h"
#include "content/templates/DollSkin.h"
#include "engine/core/Prefab.h"

// The doll template of one skin: the fourteen parts of the skeleton table as kinematic bodies
// on hinges, with the skin's art, the bone pictures, holders, the push markers, the sounds and
// the seat poses.
engine::Prefab DollTemplate(const DollSkin& skin);

// The doll art's key colours and the skin's colours for them (the doll's parts, its avatar).
ArtLibrary::Recolour DollPalette(const DollSkin& skin);
