#pragma once

namespace engine {
class Transform;
}
class UIScene;

// The menu's editor panel: the saved-map list with the "new map" row (a name field and the
// create button) on top and a row per saved map (its name, thumbnail, play and edit buttons).
UIScene& BuildMapListPanel(engine::Transform& canvas, float bannerRoom);
