#pragma once

#include "engine/core/Prefab.h"

// The prop templates by prop id, as the catalogue's props list numbers them; an empty prefab
// for an id it does not list.
engine::Prefab PropTemplate(int propID);
