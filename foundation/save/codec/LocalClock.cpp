/*
 * Supplies the current time from a replaceable source, falling back to the system clock when none
 * is set.
 */
#include "foundation/save/codec/LocalClock.h"

namespace {

std::function<LocalClock::TimePoint()>& Source() {
  // Built on first use, so it is ready even for calls made during static initialisation.
  static std::function<LocalClock::TimePoint()> source;
  return source;
}

}  // namespace

LocalClock::TimePoint LocalClock::Now() {
  const auto& source = Source();
  return source ? source() : std::chrono::system_clock::now();
}

void LocalClock::SetNowSource(std::function<TimePoint()> source) {
  Source() = std::move(source);
}

long long LocalClock::SecondsSince(const LocalDateTime& moment) {
  return std::chrono::duration_cast<std::chrono::seconds>(Now() - moment.ToTimePoint()).count();
}
