/*
 * Exposes a PaneFold to the scene: the two settings are copied into it by Start, and the click
 * handlers pass straight through to it.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "menus/settings/PaneFold.h"

// A fold-out pane toggle of its own, like the settings panel's.
class ItemsEvent : public engine::Component {
 public:
  // Read once by Start; a later change does not reach the fold.
  float settingRotateDuration = 0.3f;
  float settingPaneHeight = 400.0f;

  void Start() override;
  void OnClick(engine::Transform& buttonTransform) { fold_.OnClick(buttonTransform); }
  void ShowOn(engine::Transform& button, engine::RectTransform& pane) {
    fold_.ShowOn(button, pane);
  }
  void ShowOff(engine::Transform& button, engine::RectTransform& pane) {
    fold_.ShowOff(button, pane);
  }

 private:
  PaneFold fold_;
};
