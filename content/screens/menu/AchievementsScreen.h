#pragma once

#include <glm/glm.hpp>

namespace engine {
class Transform;
}
class AnimatedButton;
class Recycled_MenuUIController;
class UIScene;

// Builds the achievements screen on the menu canvas: its header, close button and the
// scrolled list whose cells the hub builds from `achieItemTemplate` (set here, with the grid,
// on the hub). A claim opens `rewardPopup`; a cell's go-to button opens `levelList`.
UIScene& BuildAchievementsScreen(engine::Transform& canvas, Recycled_MenuUIController& hub,
                                 UIScene& rewardPopup, UIScene& levelList, float bannerRoom);

// The menu's achievements button in `bar`, with the hub's badge: fills the list and opens
// `screen`.
AnimatedButton& BuildAchievementsButton(engine::Transform& bar, Recycled_MenuUIController& hub,
                                        UIScene& screen, glm::vec2 size);
