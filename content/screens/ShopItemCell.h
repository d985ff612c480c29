#pragma once

#include <glm/glm.hpp>

#include "engine/core/Prefab.h"

// The item cell's template: backgrounds for owned and locked, the glow, the icon, the name,
// the lock with the price badge (its price text first, the source caption of a reward-only
// item second), the ads-watched button, the select button and the "selected" mark. The whole
// cell catches the taps; the list's click handler finds the cell from there.
namespace shop_item_cell {

inline constexpr glm::vec2 kSize{280.0f, 360.0f};

engine::Prefab Prefab();

}  // namespace shop_item_cell
