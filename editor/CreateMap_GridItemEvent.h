#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/InputField.h"
#include "foundation/catalogue/items/LevelTemplate.h"
#include "foundation/lists/GridItemEvent.h"

// The saved-map list's taps: on row 0 (the "new map" row, with the name field) "SecondItem"
// creates a map of the typed name in the editor; on a saved map's row "FirstItem" plays it and
// "SecondItem" opens it in the editor. A row is its button's parent; its sibling index is its
// row number.
class CreateMap_GridItemEvent : public GridItemEvent {
 public:
  static constexpr const char* kPlayTag = "FirstItem";
  static constexpr const char* kEditTag = "SecondItem";

  engine::Ref<engine::InputField> inputField;
  engine::Ref<engine::Transform> tmpList;
  LevelTemplate blankLevel;

 protected:
  bool ClickAction(engine::PointerEventData& eventData, engine::GameObject& clicked) override;
  void DownAction() override;
  void UpAction() override;
};
