#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Component;
}  // namespace engine
class TextLabel;

// The end-of-run countdown on its label: a blank second, then "3", "2", "1" a second apart in
// game time, then the finish callback. The routine runs on the host component, so it stops
// with it.
class EndCountdown {
 public:
  EndCountdown(engine::Component& host, std::function<void()> finished)
      : host_(host), finished_(std::move(finished)) {}

  engine::Ref<TextLabel> lbCount;  // the countdown label, set by the scene

  // Starts the countdown unless one is running.
  void Start();
  // Stops a running countdown and hides the label; the next Start begins with the blank second.
  void Stop();
  // A countdown has been started and not stopped.
  bool counting() const { return counting_; }

 private:
  engine::Routine CountDown();
  void ShowLabel(bool shown) const;

  engine::Component& host_;
  std::function<void()> finished_;
  bool counting_ = false;
  engine::RoutineHandle counter_;
};
