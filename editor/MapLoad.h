#pragma once

#include <string>
#include <vector>

#include "editor/DataClasses.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "foundation/wiring/Singleton.h"

// The saved-map list on the menu's editor panel: one row per ".txt" file of the map folder,
// after the "new map" row (row 0), so saved map i is row i + 1. A file that cannot be read
// is left out; a missing or bad thumbnail leaves the row without a picture.
class MapLoad : public Singleton<MapLoad> {
 public:
  // The row's child that shows the thumbnail, and the box it is fitted into (canvas units).
  static constexpr int kThumbnailChild = 5;
  static constexpr float kThumbnailWidth = 280.0f;
  static constexpr float kThumbnailHeight = 240.0f;

  // The registered list, or null (never creates one).
  static MapLoad* Find();

  std::string mapName;
  engine::Ref<engine::Transform> editorMapList;  // first child: the "new map" row
  engine::Prefab rowTemplate;
  std::vector<DataClasses::Map> mapList;
  int NumOfMap = 0;

  const std::vector<DataClasses::Map>& MapList() const { return mapList; }

  void Start() override;
  // Lists the folder's maps once (nothing when the list already has rows).
  void LoadAllMapInfo();
  // 0 for a name that is empty or not a plain file name; the row (1 on) of the first listed
  // map of exactly that name; -1 for a free name.
  int CheckValidMapName(const std::string& name) const;

 private:
  void AddRow(const DataClasses::Map& map);
};
