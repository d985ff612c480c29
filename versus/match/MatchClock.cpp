/*
 * Counts down in the public seconds field itself, so a stopped clock can go on from there. From 90
 * it shows 91 values and runs out after about 91 seconds.
 */
#include "versus/match/MatchClock.h"

#include <fmt/format.h>

#include "engine/core/Component.h"
#include "foundation/widgets/TextLabel.h"

std::string MatchClock::Format(int seconds) {
  if (seconds < 0) seconds = 0;
  return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

void MatchClock::Start() {
  Stop();
  running_ = true;
  routine_ = host_.StartCoroutine(CountDown());
}

void MatchClock::Stop() {
  host_.StopCoroutine(routine_);
  routine_ = {};
  running_ = false;
}

engine::Routine MatchClock::CountDown() {
  while (seconds >= 0) {
    if (TextLabel* text = label.get()) text->SetText(Format(seconds));
    --seconds;
    co_await engine::WaitForSecondsRealtime{1.0f};
  }
  // Cleared before the callback, which may lead back to Stop: the handle must no longer name this
  // routine while it is still running.
  running_ = false;
  routine_ = {};
  if (ranOut_) ranOut_();
}
