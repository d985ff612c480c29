#pragma once

namespace engine {
class Transform;
}  // namespace engine
class PvpUI;

// The versus entry panel on the menu's `canvas`: a dimmed background, the versus and ranking
// buttons that slide in from the sides, the back button at the top left below the banner room
// and the coin row, and its name popup. Built hidden and slid out; PvpUI::Init slides it in.
PvpUI& BuildPvpPanel(engine::Transform& canvas, float bannerRoom);
