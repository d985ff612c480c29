/*
 * Serves the handlers of the saved-map list: finds the row of a tapped button, starts play on a
 * saved map, checks a new map's name and shows where it clashes, and shrinks a pressed item until
 * release. Play fills GameData before it asks the loader for the scene.
 */
#include "editor/MapListRows.h"

#include "editor/MapLoad.h"
#include "editor/Pulse.h"
#include "engine/core/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/scenes/LoadUIAsync.h"

namespace map_list_rows {

int RowOf(const engine::GameObject& button) {
  const engine::Transform* row = button.transform().parent();
  return row ? row->GetSiblingIndex() : -1;
}

void Play(const LevelTemplate& blankLevel, int row) {
  if (GameData* data = GameData::instance()) {
    data->levelPrefab = blankLevel;
    // MapSave::EditorLoadLevel points customLevel at the edited objects; clearing it keeps such an
    // earlier value from going along with this map.
    data->customLevel = nullptr;
  }
  if (LoadUIAsync* loader = LoadUIAsync::instance()) loader->LoadGameplay(row - 1, false);
}

int CheckNewName(const std::string& name, engine::InputField* field,
                 const engine::Transform* rows) {
  const MapLoad* list = MapLoad::Find();
  // Without a list there are no names to compare with, so only an empty name is refused.
  const int taken = list ? list->CheckValidMapName(name) : (name.empty() ? 0 : -1);
  if (taken == 0 && field) Pulse(field->gameObject());
  if (taken > 0 && rows && taken < rows->childCount())
    if (auto* text = rows->GetChild(taken)->gameObject().GetComponentInChildren<engine::Text>())
      Pulse(text->gameObject());
  return taken;
}

}  // namespace map_list_rows

void MapListItemEvent::DownAction() {
  if (engine::GameObject* pressed = holding.get())
    pressed->transform().SetLocalScale(glm::vec3(popDownScale));
}

void MapListItemEvent::UpAction() {
  if (engine::GameObject* pressed = holding.get())
    pressed->transform().SetLocalScale(glm::vec3(1.0f));
}
