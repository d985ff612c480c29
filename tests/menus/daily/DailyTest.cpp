/*
 * Puts the local clock under a test's control by having it read the fixture's own now_ on each
 * call, and reads back stored daily values.
 */
#include "tests/menus/daily/DailyTest.h"

#include <algorithm>

#include "engine/platform/DesktopNotifications.h"
#include "engine/platform/Notifications.h"
#include "engine/prefs/PlayerPrefs.h"

FixedLocalClock::FixedLocalClock() : now_(LocalDateTime{2024, 3, 7, 9, 5, 0}.ToTimePoint()) {
  LocalClock::SetNowSource([this] { return now_; });
}

// The installed source captures this, so it must go before now_ does.
FixedLocalClock::~FixedLocalClock() {
  LocalClock::SetNowSource({});
}

void DailyTest::Finished(int levels) const {
  store().SetCountFinishLevel(levels);
}

std::string DailyTest::Stored(const char* key) const {
  return engine::PlayerPrefs::GetString(key, "");
}

int DailyTest::Kit(int index) const {
  // Indexes count from 0 and the names from 1: Kit(1) reads KIT2.
  return store().KitAmount("KIT" + std::to_string(index + 1));
}

int DailyTest::Reminders(const std::string& title) const {
  const auto* desktop =
      dynamic_cast<const engine::DesktopNotifications*>(&engine::Notifications::service());
  // No count is negative, so a test expecting 0 fails on another service.
  if (!desktop) return -1;
  return static_cast<int>(std::count_if(desktop->pending().begin(), desktop->pending().end(),
                                        [&](const auto& n) { return n.title == title; }));
}
