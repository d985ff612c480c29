/*
 * Routes calls to the platform system's queue, directly or after a real-time timer, and lets a
 * scope wrap them in a guard that checks whether the scope still exists.
 */
#include "engine/platform/MainThread.h"

#include "engine/core/Timers.h"
#include "engine/platform/PlatformSystem.h"

namespace engine {

void MainThread::Post(std::function<void()> call) {
  if (call) PlatformSystem::Get().Post(std::move(call));
}

void MainThread::PostAfter(float seconds, std::function<void()> call) {
  if (!call) return;
  // Written as a negation so that NaN is posted at once, like 0 and negative times.
  if (!(seconds > 0.0f)) {
    Post(std::move(call));
    return;
  }
  // The timer only queues the call, so delayed work also runs from the posted queue.
  Timers::After(seconds, TimeClock::Real,
                [call = std::move(call)]() mutable { MainThread::Post(std::move(call)); });
}

void CallbackScope::Post(std::function<void()> call) const {
  MainThread::Post(Guard(std::move(call)));
}

void CallbackScope::PostAfter(float seconds, std::function<void()> call) const {
  MainThread::PostAfter(seconds, Guard(std::move(call)));
}

std::function<void()> CallbackScope::Guard(std::function<void()> call) const {
  return [alive = std::weak_ptr<int>(alive_), call = std::move(call)] {
    if (alive.lock() && call) call();
  };
}

}  // namespace engine
