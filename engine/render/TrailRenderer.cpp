/*
 * Keeps a queue of the positions an object has passed, drops expired ones in LateUpdate and draws
 * the rest as a ribbon in Draw.
 */
#include "engine/render/TrailRenderer.h"

#include <vector>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/CameraView.h"
#include "engine/render/Ribbon.h"

namespace engine {

void TrailRenderer::LateUpdate() {
  // Points expire before the emitting test, so a trail that has stopped emitting still shortens.
  // The oldest are at the back.
  const double now = Time::timeAsDouble();
  while (!points_.empty() && now - points_.back().laid >= time) points_.pop_back();
  if (!emitting) return;
  const glm::vec3 here = transform().position();
  if (points_.empty() || glm::distance(points_.front().position, here) >= minVertexDistance)
    points_.push_front({here, now});
}

void TrailRenderer::Draw(DrawContext& context, const CameraView& view) {
  if (points_.empty()) return;
  std::vector<glm::vec3> line;
  line.reserve(points_.size() + 1);
  line.emplace_back(DrawMatrix(view.interpolation)[3]);  // the head follows the drawn object
  for (const Point& p : points_) line.push_back(p.position);
  DrawRibbon(context, view, line, startWidth, endWidth, colorGradient);
}

}  // namespace engine
