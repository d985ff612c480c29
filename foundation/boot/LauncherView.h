#pragma once

#include <glm/glm.hpp>
#include <string>

#include "engine/core/Component.h"

// The launcher screen's parts as the launcher drives them: the bar's fill (0 to 1), the
// rider's anchored position (reference-canvas units), the picture beside the bar (a sprite
// name) and the dots label. This base only keeps the values, so the launcher runs headless;
// the canvas UI overrides the setters to drive its widgets.
class LauncherView : public engine::Component {
 public:
  float fill() const { return fill_; }
  virtual void SetFill(float fill) { fill_ = fill; }

  glm::vec2 riderPosition() const { return riderPosition_; }
  virtual void SetRiderPosition(glm::vec2 position) { riderPosition_ = position; }

  const std::string& picture() const { return picture_; }
  virtual void SetPicture(std::string sprite) { picture_ = std::move(sprite); }

  const std::string& dots() const { return dots_; }
  virtual void SetDots(std::string text) { dots_ = std::move(text); }

 private:
  float fill_ = 0.0f;
  glm::vec2 riderPosition_{0.0f};
  std::string picture_;
  std::string dots_;
};
