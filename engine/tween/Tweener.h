#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Timers.h"
#include "engine/tween/Ease.h"

namespace engine {

struct TweenRecord;

// How a tween with several loops plays them: each from the start again, or back and forth.
enum class LoopType : std::uint8_t { Restart, Yoyo };

// The clock a tween advances on: Game (scaled; held at time scale 0) or Real (unscaled).
using UpdateClock = TimeClock;

// A handle to one tween, returned by Tween::To and the shortcuts. The setters return the
// handle, so they chain; they are meant for the frame the tween is made in (before its
// first step) and are ignored once the tween has ended. A handle is a plain id: copy it,
// keep it in a field; a stale one reads inactive and its calls do nothing.
class Tweener {
 public:
  Tweener() = default;

  // Easing of each loop (default Ease::OutQuad); `overshoot` shapes the back eases.
  Tweener SetEase(Ease ease, float overshoot = kDefaultOvershoot) const;
  // Easing by a curve: progress 0..1 is mapped onto the curve's times 0..its last key's time
  // (or used as is when that is not positive), and the curve's value is the fraction.
  Tweener SetEase(AnimationCurve curve) const;
  // Seconds (on the tween's clock) before the first loop starts; the start value is read
  // when the delay is over.
  Tweener SetDelay(float seconds) const;
  // Plays `loops` times (-1 or any negative: endless; 0 counts as 1).
  Tweener SetLoops(int loops, LoopType type = LoopType::Restart) const;
  Tweener SetUpdate(UpdateClock clock) const;
  // Runs once when the tween ends by itself, or is killed with completion.
  Tweener OnComplete(std::function<void()> callback) const;
  // Runs after every step that wrote the value (the last step included).
  Tweener OnUpdate(std::function<void()> callback) const;

  // Stops the tween. With `complete` it first jumps to where it would end (the end value;
  // the start value after an even number of yoyo loops) and runs the completion callback.
  void Kill(bool complete = false) const;
  // True from creation (delay included) until the tween ends, is killed or replaced, or
  // its target is destroyed.
  bool IsActive() const;

  std::uint64_t id() const { return id_; }
  friend bool operator==(Tweener, Tweener) = default;

 private:
  friend class TweenSystem;
  explicit Tweener(std::uint64_t id) : id_(id) {}
  TweenRecord* Live() const;
  std::uint64_t id_ = 0;
};

}  // namespace engine
