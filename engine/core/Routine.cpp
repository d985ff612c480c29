/*
 * Turns each co_await of a wait type into a record in the routine's promise: the kind, a deadline,
 * the starting frame, and a condition or child. Nothing here resumes a routine; whoever holds the
 * handle reads the record to decide when to go on.
 */
#include "engine/core/Routine.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

std::suspend_always Wait(Routine::promise_type& p, WaitKind kind, double until = 0.0) {
  const TimeState& t = Engine::Current().time();
  p.wait = kind;
  p.until = until;
  // Fixed waits count fixed steps, since a frame may run several of them or none.
  p.frame = kind == WaitKind::FixedUpdate ? t.fixedStepCount : t.frameCount;
  p.condition = nullptr;
  return {};
}

}  // namespace

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
  return Wait(*this, WaitKind::NextFrame);
}

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds w) {
  // The deadline is absolute: waiting 2 seconds at time 12.5 stores 14.5.
  return Wait(*this, WaitKind::GameSeconds, Engine::Current().time().time + w.seconds);
}

std::suspend_always Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
  return Wait(*this, WaitKind::RealSeconds, Engine::Current().time().unscaledTime + w.seconds);
}

std::suspend_always Routine::promise_type::await_transform(WaitForFixedUpdate) {
  return Wait(*this, WaitKind::FixedUpdate);
}

std::suspend_always Routine::promise_type::await_transform(WaitForEndOfFrame) {
  return Wait(*this, WaitKind::EndOfFrame);
}

std::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
  auto s = Wait(*this, WaitKind::Until);
  // Must follow Wait, which clears the condition.
  condition = std::move(w.condition);
  return s;
}

std::suspend_always Routine::promise_type::await_transform(WaitWhile w) {
  auto s = Wait(*this, WaitKind::While);
  condition = std::move(w.condition);
  return s;
}

std::suspend_always Routine::promise_type::await_transform(Routine child) {
  auto s = Wait(*this, WaitKind::Nested);
  // Release keeps the child's frame alive; otherwise the parameter's destructor would destroy it.
  nested = child.Release();
  return s;
}

}  // namespace engine
