#pragma once

#include "engine/core/Component.h"

namespace engine {

// Put on a view that zooms with a two-finger pinch (a map editor, a picture crop): while it
// is enabled, a mouse wheel that no scroll view under the mouse takes drives the pinch
// (Input::PinchByWheel), so the desktop can zoom it too. Elsewhere the wheel only scrolls.
class WheelPinch final : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool counted_ = false;
};

}  // namespace engine
