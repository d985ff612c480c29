/*
 * Turns taps on the saved-map list into a play, an edit or a name request. ClickAction stores the
 * tapped row in index, and confirm, which runs later from the popup, reads it back together with
 * the typed name.
 */
#include "editor/Map_ItemEvent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/scenes/LoadUIAsync.h"
#include "foundation/screens/PopUpEvent.h"

bool Map_ItemEvent::ClickAction(engine::PointerEventData& /*eventData*/,
                                engine::GameObject& clicked) {
  const int row = map_list_rows::RowOf(clicked);
  if (clicked.CompareTag(map_list_rows::kPlayTag)) {
    if (row < 1) return false;  // the "new map" row has nothing to play
    index = row;
    map_list_rows::Play(blankLevel, row);
    return true;
  }
  if (!clicked.CompareTag(map_list_rows::kEditTag) || row < 0) return false;
  index = row;
  if (row == 0) {
    engine::Log::Info("create new map");
    if (UIScene* popup = enterNamePopUp.get()) PopUpEvent::Instance().OnOpenClick(*popup);
    return true;
  }
  const std::string name = inputField ? inputField->text() : std::string();
  // Row 0 is the "new map" row, so saved maps count from row 1: a tap on row 3 passes 2.
  if (LoadUIAsync* loader = LoadUIAsync::instance()) loader->LoadMapEditor(index - 1, name);
  return true;
}

void Map_ItemEvent::confirm() {
  const std::string name = inputField ? inputField->text() : std::string();
  const engine::Transform* rows = tmpList ? tmpList.get() : gameObject().transform().parent();
  const int taken = map_list_rows::CheckNewName(name, inputField.get(), rows);
  if (taken == 0) engine::Log::Info("please enter map name");
  // Zero and positive results both leave the popup open for another try; only a negative one goes
  // on.
  if (taken >= 0) return;
  engine::Log::Info("map name is {}", name);
  if (UIScene* popup = enterNamePopUp.get()) PopUpEvent::Instance().OnExitClick(*popup);
  // After the tap on row 0 that opened the popup, this passes -1, which no saved row can.
  if (LoadUIAsync* loader = LoadUIAsync::instance()) loader->LoadMapEditor(index - 1, name);
}
