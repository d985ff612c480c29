/*
 * Turns the last touch into a slot choice: a ray starts at the touch's world point, and its hits
 * are walked until one carries a PropPlacer.
 */
#include "gameplay/props/IngameRaycastProp.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Input.h"
#include "gameplay/props/PropPlacer.h"

void IngameRaycastProp::InteractScreen() const {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  const glm::vec2 touch = engine::Input::mousePosition();
  const glm::vec3 origin = camera->ScreenToWorldPoint({touch.x, touch.y, 0.0f});
  for (const engine::RaycastHit& hit :
       engine::Physics::RaycastAll(origin, transform().forward(), 100.0f, propPlacerMask)) {
    const engine::Collider* collider = hit.collider.get();
    if (!collider) continue;
    // A hit without a PropPlacer does not end the search, so an unrelated collider cannot block a
    // slot.
    if (PropPlacer* slot = collider->gameObject().GetComponent<PropPlacer>()) {
      slot->Choose();
      return;
    }
  }
}
