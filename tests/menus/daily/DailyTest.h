#pragma once

#include <string>

#include "engine/platform/DesktopAdNetwork.h"
#include "engine/platform/DesktopAnalytics.h"
#include "foundation/save/codec/LocalClock.h"
#include "tests/support/game/MenuTest.h"

// The local clock, fixed before the game's services start (7 March 2024, 09:05:00).
class FixedLocalClock {
 protected:
  FixedLocalClock();
  ~FixedLocalClock();
  void SetNow(const LocalDateTime& moment) { now_ = moment.ToTimePoint(); }
  void Advance(long long seconds) { now_ += std::chrono::seconds(seconds); }

  LocalClock::TimePoint now_;
};

// A menu test on a fixed local clock, with helpers for the daily features' stored values.
class DailyTest : protected FixedLocalClock, public MenuTest {
 protected:
  // A player who has finished `levels` levels.
  void Finished(int levels) const;
  std::string Stored(const char* key) const;
  int Kit(int index) const;
  // The number of the app's notifications pending with this title.
  int Reminders(const std::string& title) const;
};
