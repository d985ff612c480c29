#pragma once

#include <string>

namespace engine {
class Transform;
}
struct DailyPrize;

// A row of pictures with amounts for a daily prize (coins, kits, items), centred in `parent`
// at height `y`; `scale` sizes the pictures (1: 96 units).
void BuildDailyPrizeView(engine::Transform& parent, const DailyPrize& prize, float y, float scale);
// The art of a kit index 0 to 2 ("kits/pinwheel").
std::string KitArt(int kit);
