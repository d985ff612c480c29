#pragma once

#include <array>
#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

class SpriteRenderer;

// Draws one plain four-cornered shape (corners in local units, in order lower left, lower
// right, upper right, upper left), tinted by `color`, or by the tint of `tintSource` times
// `shade` while that renderer lives, so a fill keeps the colour of the piece it belongs to.
class QuadRenderer final : public Renderer {
 public:
  std::array<glm::vec2, 4> corners{};
  Color color = Color::white();
  Ref<SpriteRenderer> tintSource;
  float shade = 1.0f;  // times the source's red, green and blue

  // The colour drawn now.
  Color tint() const;

  void Draw(DrawContext& context, const CameraView& view) override;
};

}  // namespace engine
