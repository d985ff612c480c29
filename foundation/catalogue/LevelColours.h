#pragma once

#include "engine/render/Color.h"

namespace engine {
class GameObject;
}
class GameData;
class PlayerPersistentData;

// The background shape sets the player can choose from ("LastShapeId" 0 to 2).
inline constexpr int kBackgroundShapeCount = 3;

// A stored choice among `count` entries: itself when it names one, else 0.
int ChosenEntry(int stored, int count);

// The colours the player chose for the levels: the sky (the camera's background) and the
// ground pieces, from the catalogue's lists by the stored choices.
struct LevelColours {
  engine::Color sky{0.49f, 0.78f, 0.89f, 1.0f};
  engine::Color ground{0.24f, 0.25f, 0.36f, 1.0f};
  bool hasSky = false;  // false: an empty list, the camera keeps its own
  bool hasGround = false;

  static LevelColours Chosen(const GameData& data, const PlayerPersistentData& player);
};

// Gives every active object below `object` whose name holds "groundCreate" `color` on its
// sprite, fully opaque.
void ColorGroundPieces(engine::GameObject& object, const engine::Color& color);
