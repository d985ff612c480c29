#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <optional>

#include "engine/core/Ref.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "foundation/wiring/Singleton.h"

namespace engine {
class GameObject;
}

// Finds the placed object under the pointer in the editor: a ray from the pointer's world
// point along the view axis against the layer "EditingClickable" alone, triggers included.
class CameraRaycast : public Singleton<CameraRaycast> {
 public:
  static constexpr float kReach = 100.0f;  // world units along the view axis

  std::optional<engine::RaycastHit> hit;
  engine::Ref<engine::Camera> mainCamera;
  glm::vec3 pos{0.0f};
  float cameraPosZ = 0.0f;
  std::uint32_t layerMask = 0;

  void Awake() override;
  // The object hit under the screen point (pixels from the lower left), or null.
  engine::GameObject* Cast(glm::vec2 screenPoint);
};
