#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

// A sprite of the older widget kit: the image on its object, drawn by sprite name from the
// kit's atlas (kit_atlas). Sizes are canvas units. Usable while its scene is being built.
class KitSprite : public engine::Component {
 public:
  const std::string& spriteName() const { return spriteName_; }
  // Draws the named sprite; a name with no picture leaves the image blank but is kept.
  void SetSprite(std::string name);
  // Sizes the rectangle to the sprite's natural size (nothing without a picture).
  void MakePixelPerfect();
  float width() const;
  void SetWidth(float width);
  // The object's image (added when it has none).
  engine::Image& image();

 private:
  engine::Ref<engine::Image> image_;
  std::string spriteName_;
};
