#pragma once

#include <chrono>
#include <functional>

#include "foundation/save/codec/LocalDateTime.h"

// The wall clock the game reads dates from. Tests install their own "now".
class LocalClock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  static TimePoint Now();
  // Now, as a local date and time.
  static LocalDateTime LocalNow() { return LocalDateTime::FromTimePoint(Now()); }
  // Whole seconds from a local moment to now (negative while it lies ahead).
  static long long SecondsSince(const LocalDateTime& moment);

  // Replaces the system clock (tests); an empty function restores it.
  static void SetNowSource(std::function<TimePoint()> source);
};
