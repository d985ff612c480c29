#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Component;
}  // namespace engine
class TextLabel;

// The versus match clock: shows the seconds left as "mm:ss" and counts them down once a second
// of real time (slow motion and pauses do not slow it); one second after it shows "00:00" it
// runs out and calls `ranOut`. The routine runs on the host component.
class MatchClock {
 public:
  MatchClock(engine::Component& host, std::function<void()> ranOut)
      : host_(host), ranOut_(std::move(ranOut)) {}

  static constexpr int kMatchSeconds = 90;

  engine::Ref<TextLabel> label;  // "01:30" to "00:00", set by the scene
  int seconds = kMatchSeconds;   // left; the next Start counts from it

  // Starts counting from `seconds`; a running clock is replaced, so one runs at a time.
  void Start();
  // Stops a running clock; the label stays as it is.
  void Stop();
  bool running() const { return running_; }

  // "mm:ss" of a number of seconds, each at least two digits ("01:30", "100:00").
  static std::string Format(int seconds);

 private:
  engine::Routine CountDown();

  engine::Component& host_;
  std::function<void()> ranOut_;
  bool running_ = false;
  engine::RoutineHandle routine_;
};
