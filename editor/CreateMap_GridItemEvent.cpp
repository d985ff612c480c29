#include "editor/CreateMap_GridItemEvent.h"

#include "editor/MapLoad.h"
#include "editor/Pulse.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/scenes/LoadUIAsync.h"

namespace {

int RowOf(const engine::GameObject& button) {
  const engine::Transform* row = button.transform().parent();
  return row ? row->GetSiblingIndex() : -1;
}

}  // namespace

bool CreateMap_GridItemEvent::ClickAction(engine::PointerEventData& /*eventData*/,
                                          engine::GameObject& clicked) {
  LoadUIAsync* loader = LoadUIAsync::instance();
  const int row = RowOf(clicked);
  if (clicked.CompareTag(kPlayTag)) {
    if (row < 1) return false;  // the "new map" row has nothing to play
    if (GameData* data = GameData::instance()) {
      data->levelPrefab = blankLevel;
      data->customLevel = nullptr;
    }
    if (loader) loader->LoadGameplay(row - 1, false);
    return true;
  }
  if (!clicked.CompareTag(kEditTag) || row < 0) return false;
  engine::Log::Info("clicked: {}", clicked.name());
  const std::string name = inputField ? inputField->text() : std::string();
  if (row == 0) {
    const MapLoad* list = MapLoad::Find();
    const int taken = list ? list->CheckValidMapName(name) : (name.empty() ? 0 : -1);
    if (taken == 0) {
      if (inputField) Pulse(inputField->gameObject());
      return true;
    }
    if (taken > 0) {
      const engine::Transform* rows = tmpList ? tmpList.get() : gameObject().transform().parent();
      if (rows && taken < rows->childCount())
        if (auto* text = rows->GetChild(taken)->gameObject().GetComponentInChildren<engine::Text>())
          Pulse(text->gameObject());
      return true;
    }
  }
  engine::Log::Info("second item {}", row - 1);
  if (loader) loader->LoadMapEditor(row - 1, name);
  return true;
}

void CreateMap_GridItemEvent::DownAction() {
  if (engine::GameObject* pressed = holding.get())
    pressed->transform().SetLocalScale(glm::vec3(popDownScale));
}

void CreateMap_GridItemEvent::UpAction() {
  if (engine::GameObject* pressed = holding.get())
    pressed->transform().SetLocalScale(glm::vec3(1.0f));
}
