#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

// The root of a screen-space overlay UI: a root canvas fills the screen (scaled by the
// CanvasScaler on its object, if any) and draws its subtree in hierarchy order, depth
// first, later on top. Root canvases draw in order of sortingOrder (ties: order of
// creation). A canvas further down the hierarchy with overrideSorting draws its subtree at
// its own sortingOrder instead; without it, it is part of its parent canvas.
class Canvas final : public Component {
 public:
  int sortingOrder = 0;
  bool overrideSorting = false;

  Canvas();
  ~Canvas() override;

  // Screen pixels per canvas unit (1 for a nested canvas's own units: it inherits).
  float scaleFactor() const { return scaleFactor_; }
  // True when this canvas has no canvas above it.
  bool isRootCanvas() const;
  // The canvas whose subtree this object draws in (this one when it is the root, or
  // overrides sorting), or null.
  const Canvas& sortingCanvas() const;

  void Awake() override;

  // Makes a root canvas fill a screen of `screen` pixels (the UI system calls this each
  // frame, before layout).
  void FitScreen(glm::vec2 screen);

 private:
  float scaleFactor_ = 1.0f;
};

}  // namespace engine
