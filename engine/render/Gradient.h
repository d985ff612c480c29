#pragma once

#include <vector>

#include "engine/render/Color.h"

namespace engine {

struct GradientColorKey {
  Color color;
  float time = 0.0f;  // 0 to 1
};
struct GradientAlphaKey {
  float alpha = 1.0f;
  float time = 0.0f;  // 0 to 1
};

// Colour over a 0-to-1 span (a particle's life, a trail's length): colour and alpha keys
// blended linearly, each held flat before its first and after its last key.
class Gradient {
 public:
  Gradient() = default;  // opaque white
  Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
  // From `from` at 0 to `to` at 1 (alpha included).
  static Gradient Between(Color from, Color to);

  Color Evaluate(float time) const;
  const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
  const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }

 private:
  std::vector<GradientColorKey> colorKeys_;
  std::vector<GradientAlphaKey> alphaKeys_;
};

}  // namespace engine
