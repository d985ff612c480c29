#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/CameraView.h"
#include "engine/render/Color.h"
#include "engine/render/Rect.h"
#include "engine/render/RenderTexture.h"

namespace engine {

enum class CameraClearFlags : std::uint8_t {
  SolidColor,  // fill its rectangle with backgroundColor first
  Nothing      // draw over what is there (a camera layered on another)
};

// An orthographic camera looking along its forward axis (+z). It draws the renderers on the
// layers of its culling mask into its viewport rectangle of the screen, or into its target
// texture. Cameras draw in order of depth (lower first). Units: world units for the size,
// viewport coordinates 0 to 1 and screen pixels with the origin at the lower left.
class Camera final : public Component {
 public:
  Camera();

  // The first enabled camera tagged "MainCamera", else the first enabled camera; null if none.
  static Camera* main();
  // Enabled cameras in order of depth.
  static std::vector<Camera*> allCameras();

  float orthographicSize = 5.0f;  // half the view's height in world units
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
  std::uint32_t cullingMask = 0xFFFFFFFFu;  // bit per object layer
  Rect rect{0, 0, 1, 1};                    // viewport rectangle (fractions of the target)
  float depth = 0.0f;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;

  // Draws into `texture` instead of the screen (null: back to the screen).
  void SetTargetTexture(std::shared_ptr<RenderTexture> texture) {
    targetTexture_ = std::move(texture);
  }
  const std::shared_ptr<RenderTexture>& targetTexture() const { return targetTexture_; }

  // Pixel rectangle on the target (screen or target texture).
  Rect pixelRect() const;
  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;  // width / height of the pixel rectangle

  // Conversions. Screen points are pixels from the lower left; their z (and a viewport
  // point's z) is the distance in front of the camera in world units.
  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
  glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
  glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
  glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
  glm::vec3 ScreenToViewportPoint(const glm::vec3& screen) const;
  glm::vec3 ViewportToScreenPoint(const glm::vec3& viewport) const;

  // What this camera sees now (for renderers), with the given step interpolation. A camera
  // moved (or zoomed) in the last fixed step is drawn between its poses before and after that
  // step, like the bodies it follows; one moved since is drawn where it stands.
  CameraView View(float interpolation) const;
  // Notes the pose after a fixed step (the render system calls it).
  void RecordStep();
  // Notes the pose before the step's moves (components added after the camera move it later).
  void FixedUpdate() override;

  // Draws this camera into its target now (outside the frame's own drawing).
  void Render();

 private:
  glm::vec2 targetSize() const;
  glm::mat4 worldToCamera() const;

  std::shared_ptr<RenderTexture> targetTexture_;
  struct StepPose {
    glm::vec3 position{0.0f};
    float size = 0.0f;
  };
  StepPose beforeStep_, previousStep_, lastStep_;
  bool stepped_ = false;
  bool sawStepStart_ = false;
};

}  // namespace engine
