#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "editor/DataClasses.h"
#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "foundation/catalogue/items/LevelTemplate.h"

namespace engine {
class GameObject;
}
class EditedObjectInfo;

// The map of a map scene ("editor" or "gameplay"): the map being edited or played, its
// writer (the editor's save and play-test), its builder and the hand-off of the editor's
// objects to the play-test.
class MapSave : public engine::Component {
 public:
  static constexpr const char* kOverlapNotice =
      "Can't save this map because of overlapping objects";
  static constexpr const char* kSaveFailedNotice = "Can't save this map";

  // The first MapSave that woke in the current scene, or null.
  static MapSave* Instance();

  DataClasses::Map currentMap;
  LevelTemplate blankLevel;                     // the empty level that carries a custom map
  engine::Ref<engine::Transform> editingPlace;  // parent of every placed object
  std::vector<engine::Prefab> originalList;     // by Type value; empty for a kind not built
  engine::Prefab initGround;                    // the start ground piece
  std::map<std::string, std::vector<DataClasses::VisualObject>> map_IObjectsByType;
  bool isEditor = false;

  const std::vector<engine::Prefab>& OriginalList() const { return originalList; }
  const DataClasses::Map& CurrentMap() const { return currentMap; }

  void Awake() override;

  // The editor's save button: refuses (with a toast, nothing written) while any placed object
  // overlaps another, or when the file cannot be written (the editor then stays as it was);
  // otherwise writes the map and its thumbnail and starts the play-test. Returns whether it
  // saved.
  bool Save();
  // The editor's delete button: deletes both files of the current map.
  void Delete();
  // Builds the current map's objects under editingPlace, editable or for play.
  void LoadSavedMap(bool isEventHolderEnabled);
  void SetMap(const DataClasses::Map& map);
  void InitGround();
  void NewMap(const std::string& name);
  // Hands the placed objects to the next gameplay scene on `level`.
  void EditorLoadLevel(const LevelTemplate& level);

  // A new object of that kind under editingPlace in its template's state, at the local
  // origin; null when the kind has no template or the map is full.
  engine::GameObject* PlaceObject(DataClasses::Type type);
  // The editing holders of the placed objects, in hierarchy order.
  std::vector<EditedObjectInfo*> PlacedObjects() const;
  // The map as the placed objects stand now (in first-occurrence order of their kinds).
  DataClasses::Map Snapshot() const;

 private:
  // Sets the spin of every saw and motor of a placed object.
  static void SetSpin(engine::GameObject& object, DataClasses::Type type, float speed);
  float EditorAngularSpeed() const;
};
