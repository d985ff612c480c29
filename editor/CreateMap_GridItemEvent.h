#pragma once

#include "editor/MapListRows.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/InputField.h"
#include "foundation/catalogue/items/LevelTemplate.h"

// The saved-map list's taps with the name field on the "new map" row: on row 0 "SecondItem"
// creates a map of the typed name in the editor; on a saved map's row "FirstItem" plays it and
// "SecondItem" opens it in the editor.
class CreateMap_GridItemEvent : public MapListItemEvent {
 public:
  static constexpr const char* kPlayTag = map_list_rows::kPlayTag;
  static constexpr const char* kEditTag = map_list_rows::kEditTag;

  engine::Ref<engine::InputField> inputField;
  engine::Ref<engine::Transform> tmpList;
  LevelTemplate blankLevel;

 protected:
  bool ClickAction(engine::PointerEventData& eventData, engine::GameObject& clicked) override;
};
