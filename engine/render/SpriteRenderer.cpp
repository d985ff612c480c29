/*
 * Turns a sprite into a quad placed around its pivot. The same local corners serve bounds, which
 * boxes them in world space, and Draw, which projects them to pixels and submits them unless an
 * early test rules the sprite out.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/render/CameraView.h"
#include "engine/render/DrawContext.h"

namespace engine {

std::array<glm::vec3, 4> SpriteRenderer::LocalCorners() const {
  const glm::vec2 size = sprite->size();
  // With width 2 and pivot 0.25, x runs from -0.5 to 1.5; flipX then makes it 0.5 to -1.5.
  float x0 = -sprite->pivot().x * size.x, x1 = x0 + size.x;
  float y0 = -sprite->pivot().y * size.y, y1 = y0 + size.y;
  // A flip mirrors the picture about the pivot: the quad's edges swap sides and so do the
  // texture coordinates (handled by keeping corner order and negating positions).
  if (flipX) std::tie(x0, x1) = std::pair(-x0, -x1);
  if (flipY) std::tie(y0, y1) = std::pair(-y0, -y1);
  return {glm::vec3{x0, y0, 0}, glm::vec3{x1, y0, 0}, glm::vec3{x1, y1, 0}, glm::vec3{x0, y1, 0}};
}

Rect SpriteRenderer::bounds() const {
  if (!sprite) return {};
  const glm::mat4 m = transform().localToWorldMatrix();
  // Starts inside out, so the first corner replaces both limits.
  glm::vec2 lo{1e30f}, hi{-1e30f};
  for (const glm::vec3& c : LocalCorners()) {
    const glm::vec2 p = glm::vec2(m * glm::vec4(c, 1.0f));
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return Rect::MinMax(lo, hi);
}

void SpriteRenderer::Draw(DrawContext& context, const CameraView& view) {
  if (!sprite || color.a <= 0.0f) return;
  const glm::mat4 m = DrawMatrix(view.interpolation);
  // Depth is tested at the object's origin, the matrix's translation column, not at each corner.
  if (!view.InDepthRange(glm::vec3(m[3]))) return;
  std::array<glm::vec2, 4> corners;
  glm::vec2 lo{1e30f}, hi{-1e30f};
  const auto local = LocalCorners();
  for (std::size_t i = 0; i < 4; ++i) {
    corners[i] = view.ToPixel(glm::vec3(m * glm::vec4(local[i], 1.0f)));
    lo = glm::min(lo, corners[i]);
    hi = glm::max(hi, corners[i]);
  }
  if (!view.Sees(lo, hi)) return;
  context.DrawQuad(sprite->texture().get(), corners, sprite->uvRect(), color);
}

}  // namespace engine
