#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "first_generation_ui/kit/KitTweener.h"

// Brings a dialog in from below whenever its object is enabled: the first position tweener
// among the children rises 800 units into where it stands, over 0.3 s.
class DialogAnimation : public engine::Component {
 public:
  static constexpr float kRise = 800.0f;
  static constexpr float kDuration = 0.3f;

  engine::Ref<TweenPosition> Dialog;  // found when enabled

  void OnEnable() override;
};
