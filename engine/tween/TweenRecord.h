#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/AnimationCurve.h"
#include "engine/core/ObjectId.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenValue.h"
#include "engine/tween/Tweener.h"

namespace engine {

// The state of one tween inside the TweenSystem. Times are seconds on the tween's clock.
struct TweenRecord {
  std::uint64_t id = 0;
  ObjectId target;  // none: a tween without a target (killed by handle only)
  std::string property;
  std::unique_ptr<TweenValue> value;

  float duration = 0.0f;  // of one loop
  float delay = 0.0f;
  Ease ease = Ease::OutQuad;
  float overshoot = kDefaultOvershoot;
  std::optional<AnimationCurve> curve;
  int loops = 1;  // negative: endless
  LoopType loopType = LoopType::Restart;
  UpdateClock clock = UpdateClock::Game;
  std::function<void()> onComplete;
  std::function<void()> onUpdate;

  double elapsed = 0.0;  // since creation, delay included
  std::uint64_t createdFrame = 0;
  bool started = false;  // the start value has been read
  bool killed = false;

  bool endless() const { return loops < 0; }
  // Seconds of play after the delay until the end (endless tweens: one loop).
  double playLength() const;
  // True once `position` seconds of play reach the end (a zero-length tween ends at once).
  bool EndsBy(double position) const;
  // The eased fraction at `position` seconds of play, loops and yoyo applied.
  float FractionAt(double position) const;
  // The fraction the tween ends on (endless tweens: the end of a forward loop).
  float EndFraction() const;
};

}  // namespace engine
