#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Tweener.h"

// One animated element of a PanelBase: Show and Hide start its tween; disabling it kills
// the running tween.
class UIElementAnim : public engine::Component {
 public:
  float _durationShow = 0.5f;
  float _durationHide = 0.25f;
  engine::Tweener _tweener;  // the running tween

  virtual void Show() = 0;
  virtual void Hide() = 0;
  void OnDisable() override { _tweener.Kill(); }
};
