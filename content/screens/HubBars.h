#pragma once

namespace engine {
class Transform;
}
class UISceneEvent;

// Builds the full-screen service of a menu canvas with the hub's three bars (right, left and
// bottom, empty for the hub to fill) that slide away while a full screen is open. It goes
// with its scene.
UISceneEvent& BuildHubBars(engine::Transform& canvas);
