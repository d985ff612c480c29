#pragma once

#include "engine/core/Prefab.h"

// The prop templates by prop id, as the catalogue's props list numbers them; an empty prefab
// for a prop that has no template yet.
engine::Prefab PropTemplate(int propID);
