/*
 * Projects four local corners to pixels and draws them as one untextured quad, skipped when
 * transparent or out of view.
 */
#include "engine/render/QuadRenderer.h"

#include "engine/render/CameraView.h"
#include "engine/render/DrawContext.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

Color QuadRenderer::tint() const {
  const SpriteRenderer* source = tintSource.get();
  if (!source) return color;
  const Color c = source->color;
  // Red 0.8 at shade 0.5 gives 0.4; alpha is kept.
  return {c.r * shade, c.g * shade, c.b * shade, c.a};
}

void QuadRenderer::Draw(DrawContext& context, const CameraView& view) {
  const Color c = tint();
  if (c.a <= 0.0f) return;
  const glm::mat4 m = DrawMatrix(view.interpolation);
  std::array<glm::vec2, 4> pixels;
  // A rotated shape has no fixed lowest corner, so culling uses the box around all four.
  glm::vec2 lo{1e30f}, hi{-1e30f};
  for (std::size_t i = 0; i < 4; ++i) {
    pixels[i] = view.ToPixel(glm::vec3(m * glm::vec4(corners[i], 0.0f, 1.0f)));
    lo = glm::min(lo, pixels[i]);
    hi = glm::max(hi, pixels[i]);
  }
  if (!view.Sees(lo, hi)) return;
  context.DrawQuad(nullptr, pixels, Rect{0, 0, 1, 1}, c);
}

}  // namespace engine
