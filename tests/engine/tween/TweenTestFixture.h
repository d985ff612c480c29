#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "tests/support/EngineTest.h"

// An engine plus a float on a target object, tweened through Tween::To; frames of 0.25 s.
class TweenTest : public testing_support::EngineTest {
 protected:
  static constexpr float kDt = 0.25f;

  // Tweens `value` to `end` over `duration`, on `target` (default: the fixture's object).
  engine::Tweener TweenValue(float end, float duration, std::string property = "value",
                             engine::Ref<engine::Object> target = {}) {
    return engine::Tween::To(
        target ? target : engine::Ref<engine::Object>(object_), std::move(property),
        [this] { return value_; },
        [this](float v) {
          value_ = v;
          ++writes_;
        },
        end, duration);
  }
  void Step(int frames = 1) { Frames(frames, kDt); }

  engine::GameObject* object_ = engine::GameObject::Create("target");
  float value_ = 0.0f;
  int writes_ = 0;
};
