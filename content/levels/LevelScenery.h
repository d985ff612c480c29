#pragma once

#include <glm/glm.hpp>

#include "engine/render/Color.h"

namespace engine {
class GameObject;
}

// How a level looks beyond its pieces: two backdrop bands that lie farther away than the
// world (far and mid, art under content/art/backdrop/), an optional sun and clouds, a glow
// towards the horizon, and the colour of the strip along the top of its ground. The sky
// itself is the camera's colour (the player's background choice), so every layer is drawn
// over it, partly clear.
struct SceneryTheme {
  const char* far = "backdrop/mountains";
  const char* mid = "backdrop/hills";
  engine::Color farTint{0.16f, 0.20f, 0.42f, 0.22f};
  engine::Color midTint{0.10f, 0.24f, 0.30f, 0.34f};
  engine::Color surface{0.38f, 0.66f, 0.32f, 1.0f};
  bool sun = true;
  bool clouds = true;
  bool indoor = false;  // a wall with arches behind instead of a horizon
};

namespace scenery {

// Sorting orders of the level's world, back to front: backdrop, props, ground fills, ground
// pieces (-10), surface strips, then the doll and effects above.
constexpr int kBackdropOrder = -100;
constexpr int kPropOrder = -30;
constexpr int kFillOrder = -20;
constexpr int kSurfaceOrder = -9;

// Adds the theme's backdrop under `root`: the camera looks at `reference` with half-height
// `referenceSize` when the run starts; `horizon` is the height the far bands stand on.
void AddBackdrop(engine::GameObject& root, const SceneryTheme& theme, glm::vec2 reference,
                 float referenceSize, float horizon);

// A decoration of content/art/<art>.svg standing on `foot`, `height` units tall (its width
// from the picture's shape), drawn behind the ground's pieces.
void AddProp(engine::GameObject& root, const char* art, glm::vec2 foot, float height, float aspect);

}  // namespace scenery
