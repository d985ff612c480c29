/*
 * Draws a backdrop band as a slowed-down copy of the camera would see it. Draw derives that copy's
 * centre and half-height, and their ratio to the real view gives the mapping from layer points to
 * world points and on to pixels. The fill goes out first, then the tiles over it, each quad
 * dropped when out of view.
 */
#include "engine/render/ParallaxLayer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/CameraView.h"
#include "engine/render/DrawContext.h"

namespace engine {
namespace {

constexpr float kMaxTiles = 64.0f;  // a band drawn across a view far wider than its tiles

}  // namespace

void ParallaxLayer::Draw(DrawContext& context, const CameraView& view) {
  if (view.pixelsPerUnit <= 0.0f || view.pixelRect.height <= 0.0f) return;
  const glm::mat4 pixelToWorld = glm::inverse(view.worldToPixel);
  const glm::vec2 middle{view.pixelRect.x + view.pixelRect.width * 0.5f,
                         view.pixelRect.y + view.pixelRect.height * 0.5f};
  const glm::vec2 center{pixelToWorld * glm::vec4(middle, 0.0f, 1.0f)};
  const float size = view.pixelRect.height * 0.5f / view.pixelsPerUnit;
  const float halfWidth = view.pixelRect.width * 0.5f / view.pixelsPerUnit;
  const glm::vec2 origin{transform().position()};
  const glm::vec2 from = origin + reference;  // in the world
  const glm::vec2 base = origin + anchor;
  // The camera as the layer sees it: moved and zoomed only (1 - depth) of the way.
  const float keep = 1.0f - depth;
  // With depth 0.5, from at x 0 and the camera at x 10, seenCenter is 5; at scale 1 layer x 0
  // lands at world x 5, half the camera's movement.
  const glm::vec2 seenCenter = from + (center - from) * keep;
  // The lower bound keeps the divisor of scale positive.
  const float seenSize = std::max(1e-3f, referenceSize + (size - referenceSize) * keep);
  const float scale = size / seenSize;
  const auto toPixel = [&](glm::vec2 layerPoint) {
    return view.ToPixel(glm::vec3(center + (layerPoint - seenCenter) * scale, 0.0f));
  };
  const auto quad = [&](glm::vec2 lo, glm::vec2 hi, const Texture* texture, const Rect& uv,
                        const Color& tint) {
    const std::array<glm::vec2, 4> corners = {toPixel(lo), toPixel({hi.x, lo.y}), toPixel(hi),
                                              toPixel({lo.x, hi.y})};
    if (!view.Sees(corners[0], corners[2])) return;
    context.DrawQuad(texture, corners, uv, tint);
  };
  // The part of the layer in view, in layer units.
  const float seenHalfWidth = halfWidth / scale;
  const float left = seenCenter.x - seenHalfWidth, right = seenCenter.x + seenHalfWidth;
  const float bottom = seenCenter.y - seenSize;
  // The fill reaches 2% of a tile's height into the band, which is drawn later and on top.
  if (fillColor.a > 0.0f && bottom < base.y)
    quad({left, bottom}, {right, base.y + tileSize.y * 0.02f}, nullptr, Rect{0, 0, 1, 1},
         fillColor);
  // The width check also guards the divisions by tileSize.x below.
  if (!sprite || color.a <= 0.0f || tileSize.x <= 0.0f) return;
  // Left -130, right 130, base 0 and tile width 100 give first -2 and last 2, so tiles -2 to 1 are
  // drawn.
  const float first = repeat ? std::floor((left - base.x) / tileSize.x) : 0.0f;
  const float last =
      repeat ? std::min(first + kMaxTiles, std::ceil((right - base.x) / tileSize.x)) : 1.0f;
  for (float i = first; i < last; i += 1.0f) {
    const float x = base.x + i * tileSize.x;
    quad({x, base.y}, {x + tileSize.x, base.y + tileSize.y}, sprite->texture().get(),
         sprite->uvRect(), color);
  }
}

}  // namespace engine
