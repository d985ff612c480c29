#pragma once

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

// A fold-out pane under a button: each click grows the pane's height by `height` or shrinks
// it back, alternating from the first click on, over `duration` seconds of real time.
class PaneFold {
 public:
  float duration = 0.3f;
  float height = 400.0f;

  // The button's click: folds the rectangle of the first child of the button's parent.
  void OnClick(engine::Transform& buttonTransform);
  void ShowOn(engine::Transform& button, engine::RectTransform& pane);
  void ShowOff(engine::Transform& button, engine::RectTransform& pane);
  // Whether the next click grows the pane.
  bool nextShowsOn() const { return nextOn_; }
  void Reset() { nextOn_ = true; }

 private:
  void Fold(engine::RectTransform& pane, float by);
  bool nextOn_ = true;
};
