/*
 * Hands a line's points to DrawRibbon, either as they stand or first carried into world space by
 * the renderer's matrix.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/CameraView.h"
#include "engine/render/Ribbon.h"

namespace engine {

void LineRenderer::Draw(DrawContext& context, const CameraView& view) {
  if (useWorldSpace) {
    DrawRibbon(context, view, positions, startWidth, endWidth, colorGradient);
    return;
  }
  const glm::mat4 m = DrawMatrix(view.interpolation);
  std::vector<glm::vec3> world;
  world.reserve(positions.size());
  // The w of 1 lets the matrix's translation move the points.
  for (const glm::vec3& p : positions) world.emplace_back(m * glm::vec4(p, 1.0f));
  DrawRibbon(context, view, world, startWidth, endWidth, colorGradient);
}

}  // namespace engine
