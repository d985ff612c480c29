/*
 * Builds the MapSave object with its editing place, blank level, start ground and one template per
 * object type. The built-in kinds are ensured first, because the loop looks each type up among
 * them.
 */
#include "content/scenes/MapSceneParts.h"

#include "content/levels/BlankLevel.h"
#include "content/levels/BuiltInKinds.h"
#include "content/templates/ArtLibrary.h"
#include "editor/EditorObjectTemplate.h"
#include "editor/MapSave.h"
#include "engine/core/GameObject.h"
#include "foundation/catalogue/ObjectKinds.h"

MapSave& BuildMapSave() {
  EnsureBuiltInKinds();
  auto& maps = engine::GameObject::Create("MapSave")->AddComponent<MapSave>();
  maps.editingPlace = engine::GameObject::Create("EditingPlace")->transform();
  maps.blankLevel = BlankLevel();
  maps.initGround = StartGround();
  const auto highlight = ArtLibrary::WhiteSquare();
  for (int i = 0; i < DataClasses::IObjectsByType::kTypeCount; ++i) {
    const auto type = static_cast<DataClasses::Type>(i);
    // The type's number is its index in originalList. A type without a kind still adds an empty
    // prefab, so the later ones keep their places.
    const ObjectKind* kind = ObjectKinds::Find(DataClasses::TypeName(type));
    maps.originalList.push_back(kind ? EditorObjectTemplate(*kind, type, highlight)
                                     : engine::Prefab{});
  }
  return maps;
}
