#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweener.h"

// The older widget kit's tweeners: each plays one value of its object from `from` to `to`
// over `duration` seconds of real time. The engine's tween drives the progress (0 at the
// start, 1 at the end); the kind of tweener writes its value from it.
class KitTweener : public engine::Component {
 public:
  float duration = 1.0f;  // seconds of real time from start to end
  engine::Ease ease = engine::Ease::Linear;

  // Back to the start: any play stops and the value is set to the start.
  void ResetToBeginning();
  // Plays on from the progress reached toward the end (at once at the end when already
  // there).
  void PlayForward();
  bool playing() const { return tween_.IsActive(); }
  float progress() const { return progress_; }

  void OnDestroy() override;

 protected:
  // Writes the value at progress `t` (0 to 1, eased).
  virtual void Sample(float t) = 0;

 private:
  void SetProgress(float t);

  float progress_ = 0.0f;
  engine::Tweener tween_;
};

// The local position (a canvas object's anchored position) from `from` to `to`.
class TweenPosition : public KitTweener {
 public:
  glm::vec3 from{0.0f};
  glm::vec3 to{0.0f};

  // The object's local position as this tweener reads and writes it.
  glm::vec3 value() const;
  void SetValue(const glm::vec3& position);
  // Ends where the object stands and starts `distance` units below, along its local down.
  void RiseToHere(float distance);

 protected:
  void Sample(float t) override;
};

// The local scale from `from` to `to`.
class TweenScale : public KitTweener {
 public:
  glm::vec3 from{1.0f};
  glm::vec3 to{1.0f};

 protected:
  void Sample(float t) override;
};

// The alpha of the object's graphic (a label or a sprite) from `from` to `to`.
class TweenAlpha : public KitTweener {
 public:
  float from = 1.0f;
  float to = 1.0f;

 protected:
  void Sample(float t) override;
};
