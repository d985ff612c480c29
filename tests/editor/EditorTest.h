#pragma once

#include <string>

#include "editor/DataClasses.h"
#include "editor/EditedObjectInfo.h"
#include "editor/MapEditorPointerHandler.h"
#include "editor/MapSave.h"
#include "engine/ui/PointerSource.h"
#include "tests/support/game/MenuTest.h"

namespace engine {
class GameObject;
}

// The game's scenes on a 540 x 960 screen with a driven pointer, for the editor and the
// map list.
class EditorTest : public MenuTest {
 protected:
  EditorTest();

  // Runs frames until the scene switch under way is done.
  void FinishLoad();
  // Opens a new map of that name in the editor, as the list's create button does.
  void OpenNewMap(const std::string& name);

  MapSave& maps() const;
  MapEditorPointerHandler& handler() const;
  // A new object of that kind at `position` (world units) with `scale`, its editing holder.
  EditedObjectInfo& Place(DataClasses::Type type, glm::vec2 position,
                          glm::vec2 scale = {4.0f, 4.0f}, float angle = 0.0f);
  // The screen point of a world point through the main camera.
  glm::vec2 ScreenOf(glm::vec2 world) const;
  // Presses at a screen point, drags by `delta` in `steps` moves and releases.
  void Drag(glm::vec2 from, glm::vec2 delta, int steps = 4);
  void Tap(glm::vec2 at);
  // Taps the middle of a canvas object.
  void TapObject(const engine::Transform* object);

  engine::ManualPointerSource* pointer_ = nullptr;
};
