#pragma once

#include <memory>
#include <string>

// What scene switching asks of the map editor: the map list and the map builder of a map
// scene (the editor's map storage). The editor registers its own while it stands; until then this
// base answers "no maps" and does nothing else, so every load still works. Registered through Seam.
class SceneLoadFollowUps {
 public:
  virtual ~SceneLoadFollowUps() = default;

  // Entries in the list of saved maps.
  virtual int mapCount() const { return 0; }
  // Makes saved map `index` (0 <= index < mapCount()) the one the next scene plays.
  virtual void ChooseMap(int /*index*/) {}
  // The three builds below also mark the run as one on a custom map (the builder's
  // isEditor flag).
  // In a freshly loaded map scene: builds the ground of the map open in the editor.
  virtual void BuildEditorMapGround() {}
  // In a freshly loaded map scene: builds the chosen saved map, editable or not.
  virtual void BuildChosenMap(bool /*editing*/) {}
  // In a freshly loaded editor: makes an empty map named `name` and opens it for editing.
  virtual void BuildNewMap(const std::string& /*name*/) {}
  // The current scene plays or edits a custom map (the map builder's isEditor flag).
  virtual bool playingCustomMap() const { return false; }
};
