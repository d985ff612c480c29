#pragma once

#include "engine/core/Component.h"

namespace engine {

// A component with an immediate-mode pass: OnGUI runs once a frame after the pointer events
// (while the component is active and enabled) and draws with Gui, above the canvases.
class GuiBehaviour : public Component {
 public:
  void Awake() override;
  virtual void OnGUI() = 0;
};

}  // namespace engine
