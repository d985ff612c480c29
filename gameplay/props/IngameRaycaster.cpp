/*
 * Turns a click into one camera ray and, when a collider is hit, raises onSlotHit before choosing
 * the slot on that collider's object.
 */
#include "gameplay/props/IngameRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "gameplay/props/PropPlacer.h"

engine::Event<>& IngameRaycaster::onSlotHit() {
  static engine::Event<> event;
  return event;
}

void IngameRaycaster::OnPointerClick(const glm::vec2& screenPosition) {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  const glm::vec3 origin = camera->ScreenToWorldPoint({screenPosition.x, screenPosition.y, 0.0f});
  // A miss overwrites the earlier result too, so hit is empty after it.
  hit = engine::Physics::Raycast(origin, camera->transform().forward(), engine::Physics::kInfinity,
                                 layerMask);
  if (!hit || !hit->collider) return;
  // Raised for whichever collider was hit, whether or not its object carries a slot.
  onSlotHit().Invoke();
  if (PropPlacer* slot = hit->collider->gameObject().GetComponent<PropPlacer>()) slot->Choose();
}
