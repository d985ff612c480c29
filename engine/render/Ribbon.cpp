/*
 * Projects the points to pixels once, sets two vertices on either side of the path at each point,
 * and joins neighbouring pairs into triangles sent as one draw.
 */
#include "engine/render/Ribbon.h"

#include <vector>

#include "engine/render/CameraView.h"
#include "engine/render/DrawContext.h"

namespace engine {

void DrawRibbon(DrawContext& context, const CameraView& view, std::span<const glm::vec3> points,
                float startWidth, float endWidth, const Gradient& colors) {
  // Two points or more also keep `last` at 1 or above, so the division for `t` is defined.
  if (points.size() < 2 || !context.drawsPixels()) return;
  std::vector<glm::vec2> pixels;
  pixels.reserve(points.size());
  for (const glm::vec3& p : points) pixels.push_back(view.ToPixel(p));
  std::vector<DrawVertex> vertices;
  std::vector<int> indices;
  vertices.reserve(points.size() * 2);
  const auto last = static_cast<float>(points.size() - 1);
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    // Inner points take their direction from both neighbours; an end point stands in for its
    // missing one.
    const glm::vec2 before = pixels[i > 0 ? i - 1 : i];
    const glm::vec2 after = pixels[i + 1 < pixels.size() ? i + 1 : i];
    glm::vec2 along = after - before;
    const float length = glm::length(along);
    // Coinciding neighbours give no direction, so a fixed one avoids dividing by zero.
    along = length > 1e-6f ? along / length : glm::vec2(1, 0);
    const glm::vec2 side{-along.y, along.x};
    const float t = static_cast<float>(i) / last;
    const float half = (startWidth + (endWidth - startWidth) * t) * 0.5f * view.pixelsPerUnit;
    const Color c = colors.Evaluate(t);
    vertices.push_back({pixels[i] + side * half, {t, 0}, c});
    vertices.push_back({pixels[i] - side * half, {t, 1}, c});
    if (i > 0) {
      const int b = static_cast<int>(2 * i);
      // For i=1, b is 2: triangles 0,1,2 and 1,3,2 fill the quad between the first two points.
      for (int k : {b - 2, b - 1, b, b - 1, b + 1, b}) indices.push_back(k);
    }
  }
  context.DrawTriangles(nullptr, vertices, indices);
}

}  // namespace engine
