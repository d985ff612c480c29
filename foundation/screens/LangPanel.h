#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "foundation/screens/PanelBase.h"

// The language screen's toggle: opening it once records that the player chose a language.
class LangPanel : public PanelBase {
 public:
  engine::Ref<engine::GameObject> panelToToggle;  // set on the scene object
  bool isHidden = true;

  void Start() override;
  void Toggle();
};
