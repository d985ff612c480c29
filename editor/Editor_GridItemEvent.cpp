/*
 * Turns a tap on a palette entry into a new object at the camera's position, and scales the entry
 * while it is pressed. The drag callbacks set a flag that ClickAction reads, so a scroll does not
 * place anything.
 */
#include "editor/Editor_GridItemEvent.h"

#include "editor/DataClasses.h"
#include "editor/MapSave.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

void Editor_GridItemEvent::OnBeginDrag(engine::PointerEventData& /*eventData*/) {
  wasDragging = true;
}

void Editor_GridItemEvent::OnEndDrag(engine::PointerEventData& /*eventData*/) {
  wasDragging = false;
}

bool Editor_GridItemEvent::ClickAction(engine::PointerEventData& /*eventData*/,
                                       engine::GameObject& clicked) {
  if (wasDragging) return false;
  MapSave* maps = MapSave::Instance();
  // The child order must match the kind values: a tap on child 3 places a Saw.
  const int index = clicked.transform().GetSiblingIndex();
  if (!maps || index < 0 || index >= DataClasses::IObjectsByType::kTypeCount) return false;
  engine::GameObject* placed = maps->PlaceObject(static_cast<DataClasses::Type>(index));
  if (!placed) return false;
  if (const engine::Camera* camera = engine::Camera::main()) {
    const glm::vec3 p = camera->transform().position();
    // Depth is set to 0 so that the object does not land at the camera's own z.
    tmp = {p.x, p.y, 0.0f};
    placed->transform().SetLocalPosition(tmp);
  }
  lastPlaced = *placed;
  return true;
}

void Editor_GridItemEvent::DownAction() {
  if (engine::GameObject* pressed = holding.get())
    pressed->transform().SetLocalScale(glm::vec3(popUpScale));
}

void Editor_GridItemEvent::UpAction() {
  // Release sets the scale to 1 and not to an earlier value, so palette entries need a resting
  // scale of 1.
  if (engine::GameObject* pressed = holding.get())
    pressed->transform().SetLocalScale(glm::vec3(1.0f));
}
