#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

// The icon of an on/off switch kept in the preferences store (the menu's sound and slow
// motion buttons): `onSprite` while the stored int is 1, `offSprite` otherwise.
class StoredSwitchIcon : public engine::Component {
 public:
  // Set on the scene object.
  std::string key;
  int defaultValue = 1;
  engine::Ref<engine::Image> image;
  std::shared_ptr<engine::Sprite> onSprite, offSprite;

  void Update() override;
};
