/*
 * Carries the chosen map from one scene to the next and has the new scene's MapSave build it.
 * ChooseMap copies an entry of the saved-map list into a function-local static, which outlives the
 * scene, and BuildChosenMap reads it back once the new builder exists. The Build calls set
 * isEditor on the builder they find, and playingCustomMap later answers from that flag.
 */
#include "editor/MapFollowUps.h"

#include <memory>

#include "editor/MapLoad.h"
#include "editor/MapSave.h"
#include "engine/core/Log.h"
#include "foundation/wiring/Seam.h"

namespace {

std::optional<DataClasses::Map>& Chosen() {
  static std::optional<DataClasses::Map> chosen;
  return chosen;
}

MapSave* Builder() {
  MapSave* maps = MapSave::Instance();
  if (!maps) engine::Log::Error("the loaded scene has no map builder");
  return maps;
}

}  // namespace

void MapFollowUps::Register() {
  Seam<SceneLoadFollowUps>::Register(std::make_unique<MapFollowUps>());
}

const std::optional<DataClasses::Map>& MapFollowUps::currentMap() {
  return Chosen();
}

void MapFollowUps::SetCurrentMap(std::optional<DataClasses::Map> map) {
  Chosen() = std::move(map);
}

int MapFollowUps::mapCount() const {
  const MapLoad* list = MapLoad::Find();
  return list ? static_cast<int>(list->mapList.size()) : 0;
}

void MapFollowUps::ChooseMap(int index) {
  const MapLoad* list = MapLoad::Find();
  // An index outside the list leaves the earlier choice in place.
  if (!list || index < 0 || index >= static_cast<int>(list->mapList.size())) return;
  Chosen() = list->mapList[static_cast<std::size_t>(index)];
}

void MapFollowUps::BuildEditorMapGround() {
  MapSave* maps = Builder();
  if (!maps) return;
  maps->InitGround();
  maps->isEditor = true;
}

void MapFollowUps::BuildChosenMap(bool editing) {
  MapSave* maps = Builder();
  if (!maps) return;
  // SetMap also lays the ground, so with no choice made the builder loads the map it already holds
  // and adds no ground here.
  if (Chosen()) maps->SetMap(*Chosen());
  maps->LoadSavedMap(editing);
  maps->isEditor = true;
}

void MapFollowUps::BuildNewMap(const std::string& name) {
  MapSave* maps = Builder();
  if (!maps) return;
  maps->NewMap(name);
  maps->LoadSavedMap(true);
  maps->isEditor = true;
}

bool MapFollowUps::playingCustomMap() const {
  const MapSave* maps = MapSave::Instance();
  return maps && maps->isEditor;
}
