#pragma once

#include "editor/MapListRows.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "foundation/catalogue/items/LevelTemplate.h"
#include "foundation/screens/UIScene.h"

// The saved-map list's taps that ask for a new map's name in a popup: on row 0 "SecondItem"
// opens the name popup, whose confirm creates the map in the editor; on a saved map's row
// "FirstItem" plays it and "SecondItem" opens it in the editor.
class Map_ItemEvent : public MapListItemEvent {
 public:
  LevelTemplate blankLevel;
  engine::Ref<UIScene> enterNamePopUp;
  engine::Ref<engine::Button> confName;
  engine::Ref<engine::InputField> inputField;  // the popup's name field
  engine::Ref<engine::Transform> tmpList;
  int index = 0;  // the row last tapped

  // The popup's confirm button: a free name closes it and opens the new map in the editor.
  void confirm();

 protected:
  bool ClickAction(engine::PointerEventData& eventData, engine::GameObject& clicked) override;
};
