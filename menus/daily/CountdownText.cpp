/*
 * Rewrites the label on each update with what is left of an 86400-second day since the current
 * local date began.
 */
#include "menus/daily/CountdownText.h"

#include <fmt/format.h>

#include <algorithm>

#include "foundation/save/codec/LocalClock.h"

void CountdownText::Update() {
  if (!timerText) return;
  const LocalDateTime now = LocalClock::LocalNow();
  const long long since = LocalClock::SecondsSince(now.date());
  const long long left = std::max(0LL, 86400 - since);
  // 3725 seconds left reads "01:02:05".
  timerText->text = fmt::format("{:02}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60);
}
