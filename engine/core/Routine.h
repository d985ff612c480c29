#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

// What a routine waits for before the engine resumes it.
struct NextFrame {};     // resumed after Update of the next frame
struct WaitForSeconds {  // game time: a pause holds it, slow motion stretches it
  float seconds;
};
struct WaitForSecondsRealtime {  // real time since launch
  float seconds;
};
struct WaitForFixedUpdate {};  // after the next fixed step's physics
struct WaitForEndOfFrame {};   // after this frame is drawn
struct WaitUntil {             // checked once a frame after Update
  std::function<bool()> condition;
};
struct WaitWhile {
  std::function<bool()> condition;
};

enum class WaitKind : std::uint8_t {
  None,
  NextFrame,
  GameSeconds,
  RealSeconds,
  FixedUpdate,
  EndOfFrame,
  Until,
  While,
  Nested
};

// A C++20 coroutine run by the engine for a component (Component::StartCoroutine).
// Write `co_await WaitForSeconds{1}` and friends inside; `co_await OtherRoutine()` runs a
// nested routine to its end. Take parameters by value: the frame outlives the call.
class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    WaitKind wait = WaitKind::None;
    double until = 0.0;
    std::uint64_t frame = 0;  // frame (or fixed step) in which the wait began
    std::function<bool()> condition;
    Handle nested;  // child routine, while wait == Nested
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::suspend_always await_transform(NextFrame);
    std::suspend_always await_transform(WaitForSeconds w);
    std::suspend_always await_transform(WaitForSecondsRealtime w);
    std::suspend_always await_transform(WaitForFixedUpdate);
    std::suspend_always await_transform(WaitForEndOfFrame);
    std::suspend_always await_transform(WaitUntil w);
    std::suspend_always await_transform(WaitWhile w);
    std::suspend_always await_transform(Routine child);
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool valid() const { return static_cast<bool>(handle_); }
  // Gives up ownership of the coroutine frame (the scheduler takes it).
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// Names a running routine; stale handles are harmless.
struct RoutineHandle {
  std::uint64_t id = 0;
  bool empty() const { return id == 0; }
  friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

}  // namespace engine
