#pragma once

#include <array>
#include <memory>

#include "engine/render/Color.h"
#include "engine/render/Rect.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

// Draws a sprite at its object's transform, tinted by `color` (alpha included) and mirrored
// about its pivot by flipX / flipY. No sprite: nothing is drawn.
class SpriteRenderer final : public Renderer {
 public:
  std::shared_ptr<Sprite> sprite;
  Color color = Color::white();
  bool flipX = false;
  bool flipY = false;

  // The world rectangle covered (axis-aligned around the rotated sprite); empty without one.
  Rect bounds() const;

  void Draw(DrawContext& context, const CameraView& view) override;

 private:
  // Corners in local units: lower left, lower right, upper right, upper left.
  std::array<glm::vec3, 4> LocalCorners() const;
};

}  // namespace engine
