/*
 * Keeps colour and alpha keys as two separately sorted lists and samples each on its own, so their
 * times need not match. Sorting in the constructor lets the sampler stop at the first key at or
 * after the time.
 */
#include "engine/render/Gradient.h"

#include <algorithm>

namespace engine {
namespace {

template <class Key, class Value, class Get, class Mix>
Value Sample(const std::vector<Key>& keys, float t, Value fallback, Get get, Mix mix) {
  if (keys.empty()) return fallback;
  if (t <= keys.front().time) return get(keys.front());
  for (std::size_t i = 1; i < keys.size(); ++i) {
    if (t <= keys[i].time) {
      const float span = keys[i].time - keys[i - 1].time;
      // With keys at 0.2 and 0.6, t = 0.3 gives f = 0.25.
      const float f = span > 0.0f ? (t - keys[i - 1].time) / span : 1.0f;
      return mix(get(keys[i - 1]), get(keys[i]), f);
    }
  }
  return get(keys.back());
}

}  // namespace

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys)
    : colorKeys_(std::move(colorKeys)), alphaKeys_(std::move(alphaKeys)) {
  // Stable, so keys sharing a time keep their given order and make a hard step: with A then B at
  // 0.5, exactly 0.5 yields A and anything just above starts from B.
  std::stable_sort(colorKeys_.begin(), colorKeys_.end(),
                   [](const auto& a, const auto& b) { return a.time < b.time; });
  std::stable_sort(alphaKeys_.begin(), alphaKeys_.end(),
                   [](const auto& a, const auto& b) { return a.time < b.time; });
}

Gradient Gradient::Between(Color from, Color to) {
  return Gradient({{from, 0.0f}, {to, 1.0f}}, {{from.a, 0.0f}, {to.a, 1.0f}});
}

Color Gradient::Evaluate(float time) const {
  const float t = std::clamp(time, 0.0f, 1.0f);
  Color c = Sample(
      colorKeys_, t, Color::white(), [](const GradientColorKey& k) { return k.color; },
      [](Color a, Color b, float f) { return Color::Lerp(a, b, f); });
  // Overwrites the alpha blended from the colour keys; without alpha keys the result is opaque.
  c.a = Sample(
      alphaKeys_, t, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; },
      [](float a, float b, float f) { return a + (b - a) * f; });
  return c;
}

}  // namespace engine
