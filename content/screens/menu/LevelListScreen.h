#pragma once

#include "engine/core/Prefab.h"

namespace engine {
class Transform;
}
class UIScene;

// The level list screen of the menu: a header with its close button (under `bannerRoom`
// canvas units kept for the banner ad) over a scrolled grid of level cards that slides in
// from below. Built at rest; `grid` receives the grid (the cards' parent).
UIScene& BuildLevelListScreen(engine::Transform& canvas, engine::Transform*& grid, int levelCount,
                              float bannerRoom);

// One level card (a Recycled_LevelItemUI), authored for the list's card scale.
engine::Prefab LevelCardPrefab();
