#pragma once

#include <glm/glm.hpp>

namespace engine {
class Transform;
}
struct TitleShowcase;

// Dresses the menu for the seasonal themes: the title screen's Christmas and space looks
// (over the showcase's world), the menu's Christmas icons, and the event offers popup
// (Christmas or space items for rewarded ads) with its button, which slides into the right
// edge of the menu's `room` a few seconds after the start.
void BuildSeasonalDress(engine::Transform& canvas, engine::Transform& room,
                        const TitleShowcase& showcase, glm::vec2 buttonSize);
