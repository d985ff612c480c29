/*
 * Computes eased fractions from a progress value. Each curved family is written once, as an
 * accelerating lambda, and the switch either calls it directly or passes it to Out or InOut, which
 * build the other two forms by mirroring it. No state is kept between calls.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kHalfPi = std::numbers::pi_v<float> * 0.5f;

// The in-out forms run the in-ease on the first half and its mirror on the second.
template <class In>
float InOut(float t, In in) {
  // With quad, t = 0.75 gives 1 - 0.5 * in(0.5) = 0.875. The halves meet at 0.5 because in(1) is
  // 1.
  return t < 0.5f ? 0.5f * in(2.0f * t) : 1.0f - 0.5f * in(2.0f - 2.0f * t);
}

template <class In>
float Out(float t, In in) {
  return 1.0f - in(1.0f - t);
}

}  // namespace

float EvaluateEase(Ease ease, float t, float overshoot) {
  const auto quad = [](float x) { return x * x; };
  const auto cubic = [](float x) { return x * x * x; };
  const auto quint = [](float x) { return x * x * x * x * x; };
  const auto sine = [](float x) { return 1.0f - std::cos(x * kHalfPi); };
  // Negative while x is below overshoot / (overshoot + 1), about 0.63 by default; that is the pull
  // back before the start.
  const auto back = [overshoot](float x) { return x * x * ((overshoot + 1.0f) * x - overshoot); };
  // Penner's in-out back widens the overshoot so each half overshoots like the single ease.
  const auto wideBack = [s = overshoot * 1.525f](float x) { return x * x * ((s + 1.0f) * x - s); };

  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return quad(t);
    case Ease::OutQuad:
      return Out(t, quad);
    case Ease::InOutQuad:
      return InOut(t, quad);
    case Ease::InCubic:
      return cubic(t);
    case Ease::OutCubic:
      return Out(t, cubic);
    case Ease::InOutCubic:
      return InOut(t, cubic);
    case Ease::InQuint:
      return quint(t);
    case Ease::OutQuint:
      return Out(t, quint);
    case Ease::InOutQuint:
      return InOut(t, quint);
    case Ease::InSine:
      return sine(t);
    case Ease::OutSine:
      return Out(t, sine);
    case Ease::InOutSine:
      return InOut(t, sine);
    case Ease::InBack:
      return back(t);
    case Ease::OutBack:
      return Out(t, back);
    case Ease::InOutBack:
      return InOut(t, wideBack);
  }
  // Reached by a value that matches no enumerator, which then runs linearly.
  return t;
}

}  // namespace engine
