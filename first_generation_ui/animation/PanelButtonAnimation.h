#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "first_generation_ui/kit/KitTweener.h"

// Plays a panel's buttons in whenever its object is enabled: after 0.02 s of real time every
// tweener is set to 0.5 s and reset (its start and end as the scene set them), then they play
// one after another, 0.12 s of real time apart.
class PanelButtonAnimation : public engine::Component {
 public:
  static constexpr float kWait = 0.02f;
  static constexpr float kDuration = 0.5f;
  static constexpr float kGap = 0.12f;

  std::vector<engine::Ref<KitTweener>> Buttons;

  void OnEnable() override;

 private:
  engine::Routine ButtonsIn();
};
