#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

// How a root canvas maps its units to screen pixels. With ScaleWithScreenSize the canvas is
// laid out on the reference resolution and scaled to the screen, blending the width ratio
// (match 0) and the height ratio (match 1) logarithmically.
class CanvasScaler final : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  glm::vec2 referenceResolution{1080.0f, 1920.0f};
  float matchWidthOrHeight = 0.0f;  // 0: match width, 1: match height
  float scaleFactor = 1.0f;         // ConstantPixelSize only

  // Screen pixels per canvas unit on a screen of `screen` pixels (always above 0).
  float ScaleFor(glm::vec2 screen) const;

  // Refits its root canvas at once.
  void Awake() override;

 private:
  // The last answer of ScaleWithScreenSize and what it was worked out from.
  struct Answer {
    glm::vec2 screen{-1.0f};
    glm::vec2 reference{0.0f};
    float match = 0.0f;
    float scale = 1.0f;
  };
  mutable Answer last_;
};

}  // namespace engine
