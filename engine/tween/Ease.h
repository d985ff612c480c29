#pragma once

#include <cstdint>

namespace engine {

// Easing equations (Penner's): each maps the progress t in [0, 1] to a fraction that starts
// at 0 and ends at 1. The back eases go outside [0, 1] by an amount set by the overshoot.
enum class Ease : std::uint8_t {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuint,
  OutQuint,
  InOutQuint,
  InSine,
  OutSine,
  InOutSine,
  InBack,
  OutBack,
  InOutBack,
};

// The overshoot of the back eases unless a tween sets its own (about 10% past the end).
inline constexpr float kDefaultOvershoot = 1.70158f;

// The eased fraction at progress `t` (not clamped: the caller keeps t within [0, 1]).
float EvaluateEase(Ease ease, float t, float overshoot = kDefaultOvershoot);

}  // namespace engine
