#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"

// The button colours that screens share.
class ColorStorage : public engine::Component {
 public:
  // The first to wake; null when none lives.
  static ColorStorage* Instance();

  engine::Color yellowButtonColor, grayButtonColor, greenButtonColor;  // set on the object

  void Awake() override;
};
