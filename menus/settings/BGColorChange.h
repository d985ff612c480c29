#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"

// Colour steppers for two images. The indexes are set on the scene object and the steppers
// do not move them, so repeated presses show the same neighbour.
class BGColorChange : public engine::Component {
 public:
  engine::Ref<engine::Image> Background, GroundCreate;
  std::vector<engine::Color> colorBackground, colorGroundCreate;
  int backGroundIndex = 0;
  int groundCreateIndex = 0;

  void NextBackGroundColor() { NextColor(colorBackground, Background.get(), backGroundIndex); }
  void PrevBackGroundColor() { PrevColor(colorBackground, Background.get(), backGroundIndex); }
  void NextGroundCreateColor() {
    NextColor(colorGroundCreate, GroundCreate.get(), groundCreateIndex);
  }
  void PrevGroundCreateColor() {
    PrevColor(colorGroundCreate, GroundCreate.get(), groundCreateIndex);
  }

  // The colour after `index` (the first after the last) / before it (the last before the
  // first); an empty list or no image changes nothing.
  static void NextColor(const std::vector<engine::Color>& colors, engine::Image* image, int index);
  static void PrevColor(const std::vector<engine::Color>& colors, engine::Image* image, int index);
};
