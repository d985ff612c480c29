#pragma once

#include <memory>

#include "engine/render/Sprite.h"

struct LevelTemplate;

// The pictures of the built-in levels on their cards, drawn from the levels themselves: the
// level is built far from the menu's view, in the player's sky and ground colours, shot by a
// camera of its own where the level's "CardView" says (else ahead of its spawn), and removed. The
// pictures are kept per level and colours; a level with nothing to build shows a plain picture.
class LevelArt {
 public:
  static constexpr int kIconWidth = 400;  // pixels of the picture
  static constexpr int kIconHeight = 260;

  static std::shared_ptr<engine::Sprite> Icon(const LevelTemplate& level);
};
