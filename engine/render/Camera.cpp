/*
 * Converts points between world, viewport and screen space for an orthographic camera and builds
 * the CameraView used for drawing. The conversions chain through the viewport, where 0 to 1 spans
 * the camera's pixelRect, and use the live transform. View may instead draw between the two poses
 * that FixedUpdate and RecordStep take around a fixed step, so FixedUpdate has to run before
 * RecordStep.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"

namespace engine {

Camera::Camera() {
  RenderSystem::Ensure().AddCamera(id());
}

Camera* Camera::main() {
  const auto cameras = RenderSystem::Ensure().camerasInOrderOfCreation();
  for (Camera* c : cameras)
    if (c->gameObject().CompareTag("MainCamera")) return c;
  return cameras.empty() ? nullptr : cameras.front();
}

std::vector<Camera*> Camera::allCameras() {
  auto cameras = RenderSystem::Ensure().camerasInOrderOfCreation();
  // The stable sort keeps cameras of equal depth in order of creation.
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return cameras;
}

glm::vec2 Camera::targetSize() const {
  if (targetTexture_) return {targetTexture_->width(), targetTexture_->height()};
  return glm::vec2(RenderSystem::Ensure().screenSize());
}

Rect Camera::pixelRect() const {
  const glm::vec2 size = targetSize();
  // Limits the rectangle to the target: x 0.5 with width 1 on an 800 pixel wide target gives x 400
  // and width 400.
  const Rect clamped = Rect::Intersect(rect, Rect{0, 0, 1, 1});
  return {clamped.x * size.x, clamped.y * size.y, clamped.width * size.x, clamped.height * size.y};
}

int Camera::pixelWidth() const {
  return static_cast<int>(pixelRect().width);
}
int Camera::pixelHeight() const {
  return static_cast<int>(pixelRect().height);
}

float Camera::aspect() const {
  const Rect r = pixelRect();
  return r.height > 0.0f ? r.width / r.height : 1.0f;
}

// Built from position and rotation alone, so the transform's scale does not affect the picture. No
// axis is flipped: camera-space z grows along the camera's own forward z.
glm::mat4 Camera::worldToCamera() const {
  const Transform& t = transform();
  const glm::mat4 cameraToWorld =
      glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
  return glm::inverse(cameraToWorld);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
  const glm::vec3 local = glm::vec3(worldToCamera() * glm::vec4(world, 1.0f));
  // The lower bound keeps a zero size from dividing by zero. With size 5 and aspect 2 the half
  // width is 10, so a local x of 5 lands at 0.75.
  const float halfHeight = std::max(orthographicSize, 1e-6f);
  const float halfWidth = halfHeight * aspect();
  return {local.x / halfWidth * 0.5f + 0.5f, local.y / halfHeight * 0.5f + 0.5f, local.z};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
  const float halfHeight = orthographicSize;
  const float halfWidth = halfHeight * aspect();
  // Takes viewport z as camera-space depth. With size 5 and aspect 2, a viewport x of 0.75 gives
  // back the local x of 5.
  const glm::vec4 local{(viewport.x - 0.5f) * 2.0f * halfWidth,
                        (viewport.y - 0.5f) * 2.0f * halfHeight, viewport.z, 1.0f};
  return glm::vec3(glm::inverse(worldToCamera()) * local);
}

glm::vec3 Camera::ViewportToScreenPoint(const glm::vec3& viewport) const {
  const Rect r = pixelRect();
  return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& screen) const {
  const Rect r = pixelRect();
  return {r.width > 0 ? (screen.x - r.x) / r.width : 0.0f,
          r.height > 0 ? (screen.y - r.y) / r.height : 0.0f, screen.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

void Camera::FixedUpdate() {
  beforeStep_ = {transform().position(), orthographicSize};
  sawStepStart_ = true;
}

void Camera::RecordStep() {
  const StepPose now{transform().position(), orthographicSize};
  // Without a FixedUpdate in this step beforeStep_ is stale, so both poses become the current one
  // and nothing is blended.
  previousStep_ = sawStepStart_ ? beforeStep_ : now;
  lastStep_ = now;
  stepped_ = true;
  sawStepStart_ = false;
}

CameraView Camera::View(float interpolation) const {
  CameraView view;
  view.pixelRect = pixelRect();
  view.worldToCamera = worldToCamera();
  float size = orthographicSize;
  const glm::vec3 position = transform().position();
  // Blending applies only while the camera still stands where the last step left it. If position
  // or size was changed since, the live values are drawn at once rather than a pose from before
  // the change.
  if (stepped_ && position == lastStep_.position && size == lastStep_.size) {
    const glm::vec3 drawn = glm::mix(previousStep_.position, lastStep_.position, interpolation);
    // Shifting the world by position minus drawn acts as if the camera stood at drawn; rotation
    // stays live. From x 0 to 10 at interpolation 0.25, drawn is 2.5 and the shift 7.5.
    view.worldToCamera = glm::translate(view.worldToCamera, position - drawn);
    size = previousStep_.size + (lastStep_.size - previousStep_.size) * interpolation;
  }
  const float halfHeight = std::max(size, 1e-6f);
  // One scale serves both axes, so units stay square: a height of 600 with half height 5 gives 60
  // pixels per unit.
  const float scale = view.pixelRect.height * 0.5f / halfHeight;  // pixels per unit
  const glm::vec2 center = view.pixelRect.center();
  glm::mat4 cameraToPixel(1.0f);
  cameraToPixel[0][0] = scale;
  cameraToPixel[1][1] = scale;
  cameraToPixel[2][2] = 1.0f;
  // The last column moves the camera's origin to the middle of its pixel rectangle.
  cameraToPixel[3] = glm::vec4(center, 0.0f, 1.0f);
  view.worldToPixel = cameraToPixel * view.worldToCamera;
  view.nearClip = nearClipPlane;
  view.farClip = farClipPlane;
  view.interpolation = interpolation;
  view.pixelsPerUnit = scale;
  return view;
}

void Camera::Render() {
  RenderSystem::Ensure().RenderCamera(*this);
}

}  // namespace engine
