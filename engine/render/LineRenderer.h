#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"

namespace engine {

// A strip through the given points: in world space, or relative to the object's transform.
class LineRenderer final : public Renderer {
 public:
  std::vector<glm::vec3> positions;
  bool useWorldSpace = true;
  float startWidth = 0.1f;  // world units
  float endWidth = 0.1f;
  Gradient colorGradient;

  void Draw(DrawContext& context, const CameraView& view) override;
};

}  // namespace engine
