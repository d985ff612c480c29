/*
 * Registers each renderer with the render system as it is constructed, keeps its sorting layer id,
 * and computes the matrix that places its geometry between two fixed steps.
 */
#include "engine/render/Renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/InterpolatedPose.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayers.h"

namespace engine {

Renderer::Renderer() {
  RenderSystem::Ensure().AddRenderer(id());
}

void Renderer::SetSortingLayerID(int id) {
  // An id outside the known range falls back to layer 0, whereas an unknown name keeps the current
  // layer.
  sortingLayerID_ = id >= 0 && id < SortingLayers::count() ? id : 0;
}

std::string_view Renderer::sortingLayerName() const {
  return SortingLayers::IDToName(sortingLayerID_);
}

void Renderer::SetSortingLayerName(std::string_view name) {
  const int id = SortingLayers::NameToID(name);
  if (id < 0) {
    Log::Warning("renderer on '{}': no sorting layer named '{}'", gameObject().name(), name);
    return;
  }
  sortingLayerID_ = id;
}

float Renderer::sortingDepth() const {
  return transform().position().z;
}

glm::mat4 Renderer::DrawMatrix(float interpolation) const {
  const glm::mat4 world = transform().localToWorldMatrix();
  const auto* source = gameObject().GetComponentInParent<InterpolatedPose>();
  if (!source) return world;
  glm::vec2 position;
  float angle = 0.0f;
  if (!source->GetInterpolatedPose(interpolation, position, angle)) return world;
  // The pose source is an interface; only as a Component does it give access to the body's
  // transform.
  const auto* body = dynamic_cast<const Component*>(source);
  if (!body) return world;
  // Move the whole subtree rigidly from the body's current pose to its interpolated one.
  const Transform& bodyTransform = body->transform();
  const glm::vec3 current = bodyTransform.position();
  const float currentAngle = bodyTransform.angleZ();
  const glm::vec3 axis{0, 0, 1};
  // Read right to left: body to origin, turn by the angle difference, then out to the interpolated
  // position. With the body at x=2 and its pose at x=1.5, unturned, a child at x=3 lands at 2.5.
  // Using current.z both ways leaves depth unchanged.
  glm::mat4 correction = glm::translate(glm::mat4(1.0f), glm::vec3(position, current.z));
  correction = glm::rotate(correction, glm::radians(angle - currentAngle), axis);
  correction = glm::translate(correction, -current);
  return correction * world;
}

}  // namespace engine
