#pragma once

#include <glm/glm.hpp>

#include "engine/render/Rect.h"

namespace engine {

// What a camera sees for one draw: world to target-pixel mapping (origin lower left), the
// pixel rectangle it draws into, its depth range, and how far between fixed steps the frame
// is (for interpolated poses).
struct CameraView {
  glm::mat4 worldToPixel{1.0f};
  glm::mat4 worldToCamera{1.0f};
  Rect pixelRect;
  float nearClip = 0.3f;
  float farClip = 1000.0f;
  float interpolation = 1.0f;
  float pixelsPerUnit = 1.0f;  // target pixels per world unit

  glm::vec2 ToPixel(const glm::vec3& world) const {
    const glm::vec4 p = worldToPixel * glm::vec4(world, 1.0f);
    return {p.x, p.y};
  }
  // Distance along the view axis from the camera.
  float Depth(const glm::vec3& world) const { return (worldToCamera * glm::vec4(world, 1.0f)).z; }
  bool InDepthRange(const glm::vec3& world) const {
    const float d = Depth(world);
    return d >= nearClip && d <= farClip;
  }
  // True when a box of target pixels touches the camera's rectangle.
  bool Sees(glm::vec2 lo, glm::vec2 hi) const {
    return lo.x < pixelRect.xMax() && hi.x > pixelRect.x && lo.y < pixelRect.yMax() &&
           hi.y > pixelRect.y;
  }
};

}  // namespace engine
