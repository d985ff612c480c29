#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "first_generation_ui/kit/KitGrid.h"
#include "first_generation_ui/kit/KitTweener.h"

// Brings the menu buttons up one after another whenever its object is enabled: the grid is
// laid out, every button starts 200 units below where it stands, and they rise over 0.5 s
// each, 0.12 s of real time apart, in list order.
class MenuButtonAnimation : public engine::Component {
 public:
  static constexpr float kRise = 200.0f;
  static constexpr float kDuration = 0.5f;
  static constexpr float kGap = 0.12f;  // real seconds from one button's start to the next

  std::vector<engine::Ref<TweenPosition>> OutMenuButtons;
  engine::Ref<KitGrid> gridButton;

  void OnEnable() override;

 private:
  engine::Routine ButtonsIn();
};
