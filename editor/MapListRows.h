#pragma once

#include <string>

#include "foundation/catalogue/items/LevelTemplate.h"
#include "foundation/lists/GridItemEvent.h"

namespace engine {
class GameObject;
class InputField;
class Transform;
}  // namespace engine

// What the two handlers of the saved-map list share. A row is its button's parent; its
// sibling index is its row number (0: the "new map" row, i: saved map i - 1).
namespace map_list_rows {

inline constexpr const char* kPlayTag = "FirstItem";
inline constexpr const char* kEditTag = "SecondItem";

// The row of a tapped button; -1 when it has no parent.
int RowOf(const engine::GameObject& button);
// Plays saved map `row` - 1 on the blank level of custom maps.
void Play(const LevelTemplate& blankLevel, int row);
// The name check of a new map (MapLoad::CheckValidMapName: 0 no plain name, n > 0 row n has it,
// -1 free). When it is not free, the name field pulses, or the row holding that name does
// (`rows` is the list).
int CheckNewName(const std::string& name, engine::InputField* field, const engine::Transform* rows);

}  // namespace map_list_rows

// A handler of the saved-map list: a pressed row shrinks and comes back on release.
class MapListItemEvent : public GridItemEvent {
 protected:
  void DownAction() override;
  void UpAction() override;
};
