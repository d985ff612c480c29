#pragma once

#include <memory>

#include "engine/render/Sprite.h"

// The pictures of the built-in levels on their cards: content/art/ui/menu/level<id>.svg, or
// a plain picture for a level that has none.
class LevelArt {
 public:
  static constexpr int kIconWidth = 400;  // pixels the icon is drawn from
  static constexpr int kIconHeight = 260;

  static std::shared_ptr<engine::Sprite> Icon(int levelID);
};
