#pragma once

#include <optional>
#include <string>

#include "editor/DataClasses.h"
#include "foundation/scenes/SceneLoadFollowUps.h"

// Scene switching's follow-ups for the map scenes: the saved-map list answers for the maps,
// the chosen map is kept across the load (the catalogue's current map), and the map builder
// of the new scene builds it.
class MapFollowUps : public SceneLoadFollowUps {
 public:
  // Registers the follow-ups through Seam (once per call; replaces what was registered).
  static void Register();
  // The saved map chosen for the next map scene, if any.
  static const std::optional<DataClasses::Map>& currentMap();
  static void SetCurrentMap(std::optional<DataClasses::Map> map);

  int mapCount() const override;
  void ChooseMap(int index) override;
  void BuildEditorMapGround() override;
  void BuildChosenMap(bool editing) override;
  void BuildNewMap(const std::string& name) override;
  bool playingCustomMap() const override;
};
