#pragma once

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "foundation/lists/GridItemEvent.h"

// The editor's palette: child i stands for kind i (a kind not built is a hidden child), and a
// tap places a new object of that kind in the middle of the view. A drag of the palette
// places nothing.
class Editor_GridItemEvent : public GridItemEvent,
                             public engine::IBeginDragHandler,
                             public engine::IEndDragHandler {
 public:
  engine::Ref<engine::Transform> editingPlace;
  glm::vec3 tmp{0.0f};
  engine::Ref<engine::GameObject> lastPlaced;
  bool wasDragging = false;

  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;

 protected:
  bool ClickAction(engine::PointerEventData& eventData, engine::GameObject& clicked) override;
  void DownAction() override;
  void UpAction() override;
};
