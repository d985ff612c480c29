/*
 * Works out the canvas scale from the screen size and has the root canvas refitted on Awake(), as
 * it may have been fitted before this scaler was there.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

constexpr float kMinScale = 1e-4f;

}  // namespace

void CanvasScaler::Awake() {
  auto* canvas = gameObject().GetComponent<Canvas>();
  if (canvas && canvas->isRootCanvas()) canvas->FitScreen(RenderSystem::Ensure().screenSize());
}

float CanvasScaler::ScaleFor(glm::vec2 screen) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return std::max(scaleFactor, kMinScale);
  // Asked every frame with the same screen: the logarithms are worked out when it changes.
  if (last_.screen == screen && last_.reference == referenceResolution &&
      last_.match == matchWidthOrHeight)
    return last_.scale;
  // Sizes below 1 are raised to 1, which keeps the division and the logarithms finite.
  const glm::vec2 ref = glm::max(referenceResolution, glm::vec2(1.0f));
  const glm::vec2 ratio = glm::max(screen, glm::vec2(1.0f)) / ref;
  const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  // With a 1080x1920 reference, a 2160x1920 screen and match 0.5, the ratios are 2 and 1, the
  // logarithms 1 and 0, the blend 0.5 and the scale about 1.41.
  const float logScale = std::log2(ratio.x) * (1.0f - match) + std::log2(ratio.y) * match;
  const float scale = std::max(std::exp2(logScale), kMinScale);
  last_ = {screen, referenceResolution, matchWidthOrHeight, scale};
  return scale;
}

}  // namespace engine
