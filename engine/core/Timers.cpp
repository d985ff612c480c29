/*
 * Fills in an entry with an absolute due time and hands it to the current engine, which keeps the
 * timers and answers for their handles.
 */
#include "engine/core/Timers.h"

#include "engine/core/Engine.h"

namespace engine {

TimerHandle Timers::After(float seconds, TimeClock clock, std::function<void()> call,
                          ObjectId owner) {
  Engine& engine = Engine::Current();
  Entry entry;
  entry.owner = owner;
  // Stored separately so that a call without an owner differs from one whose owner is gone.
  entry.hasOwner = !owner.empty();
  entry.clock = clock;
  const TimeState& t = engine.time();
  // A negative delay counts as zero.
  entry.due = (clock == TimeClock::Game ? t.time : t.unscaledTime) + std::max(0.0f, seconds);
  entry.call = std::move(call);
  return engine.AddTimer(std::move(entry));
}

void Timers::Cancel(TimerHandle handle) {
  Engine::Current().CancelTimer(handle);
}

bool Timers::IsPending(TimerHandle handle) {
  return Engine::Current().TimerPending(handle);
}

}  // namespace engine
