#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/RectTransform.h"

class AnimatedButton;

// Slides a menu button in: 4 s of game time after the start it eases to initialPosition, then
// straight on to secondPosition (anchored positions). A slide cut short by the screen being
// hidden goes on when it shows again.
class BannerOn : public engine::Component {
 public:
  static constexpr float kStartDelay = 4.0f;    // game seconds
  static constexpr float kCloseEnough = 30.0f;  // squared canvas units
  static constexpr float kPauseAtStop = 0.01f;  // game seconds

  // Set on the scene.
  engine::Ref<AnimatedButton> uiButton;
  glm::vec2 initialPosition{0.0f};
  glm::vec2 secondPosition{0.0f};
  float moveSpeed = 3.0f;  // fraction of the remaining distance per second

  void Start() override;
  void OnEnable() override;

 private:
  void Resume();
  engine::Routine MoveTo(glm::vec2 target, float delay, bool thenSecond);

  engine::Ref<engine::RectTransform> rect_;
  bool begun_ = false;
  bool onSecond_ = false;
  bool done_ = false;
  float startedAt_ = 0.0f;  // game seconds
};
