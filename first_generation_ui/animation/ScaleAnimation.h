#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "first_generation_ui/kit/KitTweener.h"

// Plays a scale tweener over 0.4 s from its start whenever its object is enabled: `Button`,
// or the object's own when it is not set.
class ScaleAnimation : public engine::Component {
 public:
  static constexpr float kDuration = 0.4f;

  engine::Ref<TweenScale> Button;

  void OnEnable() override;
};
