/*
 * Sorts a tap on the map list by the tag of the clicked part and its row, then plays the map or
 * opens the editor.
 */
#include "editor/CreateMap_GridItemEvent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/scenes/LoadUIAsync.h"

bool CreateMap_GridItemEvent::ClickAction(engine::PointerEventData& /*eventData*/,
                                          engine::GameObject& clicked) {
  const int row = map_list_rows::RowOf(clicked);
  if (clicked.CompareTag(kPlayTag)) {
    if (row < 1) return false;  // the "new map" row has nothing to play
    map_list_rows::Play(blankLevel, row);
    return true;
  }
  if (!clicked.CompareTag(kEditTag) || row < 0) return false;
  engine::Log::Info("clicked: {}", clicked.name());
  const std::string name = inputField ? inputField->text() : std::string();
  const engine::Transform* rows = tmpList ? tmpList.get() : gameObject().transform().parent();
  // A result of zero or more ends the tap here: it counts as handled, but the editor does not
  // open.
  if (row == 0 && map_list_rows::CheckNewName(name, inputField.get(), rows) >= 0) return true;
  engine::Log::Info("second item {}", row - 1);
  // List rows are one ahead of map indices: row 3 loads map 2, and the new-map row passes -1.
  if (LoadUIAsync* loader = LoadUIAsync::instance()) loader->LoadMapEditor(row - 1, name);
  return true;
}
