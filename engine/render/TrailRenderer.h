#pragma once

#include <deque>
#include <glm/glm.hpp>

#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"

namespace engine {

// A ribbon behind a moving object: a point is kept each time the object has moved
// `minVertexDistance` from the last one, and each point fades out `time` seconds (game time)
// after it was laid. The ribbon runs from the object (start) to the oldest point (end).
// Hide it with SetEnabled(false) or by deactivating its object; while hidden or not
// `emitting` it lays no points.
class TrailRenderer final : public Renderer {
 public:
  float time = 1.0f;
  float minVertexDistance = 0.1f;
  float startWidth = 0.2f;
  float endWidth = 0.0f;
  Gradient colorGradient;
  bool emitting = true;

  // Forgets every point laid so far.
  void Clear() { points_.clear(); }
  int positionCount() const { return static_cast<int>(points_.size()); }

  void LateUpdate() override;
  void Draw(DrawContext& context, const CameraView& view) override;

 private:
  struct Point {
    glm::vec3 position;
    double laid;
  };
  std::deque<Point> points_;  // newest first
};

}  // namespace engine
