#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ObjectId.h"

namespace engine {

enum class TimeClock : std::uint8_t {
  Game,  // scaled time: held by a pause, stretched by slow motion
  Real   // unscaled time since launch
};

struct TimerHandle {
  std::uint64_t id = 0;
  bool empty() const { return id == 0; }
  friend bool operator==(TimerHandle, TimerHandle) = default;
};

// Delayed calls completed by the frame update, after the routines. A call whose owner has
// been destroyed is dropped unrun.
class Timers {
 public:
  // Runs `call` once after `seconds` on `clock`. With an owner, it dies with the owner.
  static TimerHandle After(float seconds, TimeClock clock, std::function<void()> call,
                           ObjectId owner = {});
  static void Cancel(TimerHandle handle);
  static bool IsPending(TimerHandle handle);

  struct Entry {
    std::uint64_t id = 0;
    ObjectId owner;
    bool hasOwner = false;
    TimeClock clock = TimeClock::Game;
    double due = 0.0;
    double repeat = -1.0;  // seconds between repeats, or negative for once
    std::string key;
    std::function<void()> call;
  };
};

}  // namespace engine
