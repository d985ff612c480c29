#pragma once

#include "tests/support/game/MenuTest.h"

namespace engine {
class ManualPointerSource;
class Transform;
}  // namespace engine

// The menu played with a pointer on a 540 x 960 screen, as a player taps it; the scene
// "gameplay" stands in the build list (empty unless the game's is there), so a level can start.
class MenuPointerTest : public MenuTest {
 protected:
  MenuPointerTest();

  // Taps the middle of a shown object of the menu canvas.
  void Tap(const engine::Transform* object);
  // An object of the menu canvas by name, or null.
  const engine::Transform* Find(const char* name) const;

  engine::ManualPointerSource* pointer_ = nullptr;
};
