#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "foundation/catalogue/items/ShopType.h"

class GameData;

// The icons of the catalogue's items as item cells show them.
namespace item_icons {

// The boxes an icon is fitted into, in canvas units: the picker's cells and the inventory's.
inline constexpr glm::vec2 kPickerBox{230.0f, 260.0f};
inline constexpr glm::vec2 kInventoryBox{150.0f, 180.0f};
// An icon's native size in canvas units is its picture's document size in pixels.
inline constexpr float kPixelsPerUnit = 100.0f;  // the canvas's reference pixels per unit

// The icon name at `index` of the kind's list (dolls and props by id, vehicles by id + 1,
// kits by id); empty for another kind or an index outside the list.
std::string Name(const GameData& data, SHOP_TYPE kind, int index);
// The sprite of that icon at its native size; none when there is no such icon.
std::shared_ptr<engine::Sprite> Sprite(const GameData& data, SHOP_TYPE kind, int index);
// The scale that fits a picture of `size` into `box` keeping its aspect: the smaller of the
// two ratios; 1 for a picture without area.
float FitScale(glm::vec2 size, glm::vec2 box);

}  // namespace item_icons
