#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "engine/render/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

// A backdrop band that lies farther away than the world: a sprite repeated sideways across
// the view, with a plain fill below it down to the bottom of the view. It follows each camera
// part of the way: at `depth` 0 it stays with the world, at 1 it stays on the screen, and in
// between it moves and zooms slower than the camera. Placed by `anchor`: where the band's
// lower left corner sits when the camera looks at `reference` with half-height
// `referenceSize`, both from the object's position. Units: world units.
class ParallaxLayer final : public Renderer {
 public:
  std::shared_ptr<Sprite> sprite;           // one tile of the band; none: only the fill
  Color color = Color::white();             // tints the band
  Color fillColor{0.0f, 0.0f, 0.0f, 0.0f};  // below the band; transparent: no fill
  float depth = 0.5f;
  glm::vec2 anchor{0.0f};
  glm::vec2 tileSize{100.0f, 30.0f};
  bool repeat = true;  // false: one tile at the anchor (a sun)
  glm::vec2 reference{0.0f};
  float referenceSize = 20.0f;

  void Draw(DrawContext& context, const CameraView& view) override;
};

}  // namespace engine
