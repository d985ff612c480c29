#pragma once

#include <memory>
#include <string_view>

#include "engine/render/Sprite.h"

// The sprite names of the older widget kit and the pictures they stand for, each at its
// natural size (100 pixels a canvas unit): an item's icon by kind and id ("doll3",
// "vehicle2", "kit1", "prop0"), a level's picture ("level4"), an achievement's ("achie7"),
// and the kit's own art, content/art/first_generation/<name>.svg ("btn_xanh").
namespace kit_atlas {

// None for a name that stands for no picture.
std::shared_ptr<engine::Sprite> Find(std::string_view name);

}  // namespace kit_atlas
