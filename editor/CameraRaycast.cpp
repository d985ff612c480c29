/*
 * Turns a screen point into a world point and casts a ray from it along +z, keeping the start
 * point and the result in public fields. Awake must run first, since it sets the layer mask and
 * the ray's starting depth.
 */
#include "editor/CameraRaycast.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

void CameraRaycast::Awake() {
  Singleton<CameraRaycast>::Awake();
  layerMask = engine::Layers::GetMask({"EditingClickable"});
  cameraPosZ = transform().position().z;
}

engine::GameObject* CameraRaycast::Cast(glm::vec2 screenPoint) {
  engine::Camera* camera = mainCamera ? mainCamera.get() : engine::Camera::main();
  if (!camera) return nullptr;
  const glm::vec3 world = camera->ScreenToWorldPoint({screenPoint, 0.0f});
  // Only x and y come from the pointer; z is this object's own depth as read in Awake.
  pos = {world.x, world.y, cameraPosZ};
  hit = engine::Physics::Raycast(pos, {0.0f, 0.0f, 1.0f}, kReach, layerMask,
                                 engine::QueryTriggerInteraction::Collide);
  if (!hit || !hit->collider) return nullptr;
  return &hit->collider->gameObject();
}
