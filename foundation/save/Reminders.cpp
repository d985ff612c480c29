/*
 * Replaces whatever the app had scheduled with a fixed table of reminders, whose delays count from
 * the moment of the call. Running it at each start pushes the reminders ahead again.
 */
#include "foundation/save/Reminders.h"

#include "engine/platform/Notifications.h"

namespace {

struct Reminder {
  int days;
  const char* title;
  const char* text;
};

constexpr Reminder kReminders[] = {
    {1, "Daily Login Reward", "Hey! Don't miss your login reward today!"},
    {2, "Are you bored?", "You can customize the face to troll others"},
    {4, "Wanna look even cooler?", "We have a lot of cool vehicles!"},
    {6, "Hey! I miss you!", "There is more fun to be had! Come on in!"},
    {8, "Have you heard of the skin?", "Play more to unlock cooler skins!!"},
};

}  // namespace

void Reminders::Reschedule() {
  // Must come before the loop: cancelling afterwards would drop the new reminders too, and without
  // it each start would add another set.
  engine::Notifications::CancelAll();
  for (const Reminder& r : kReminders) {
    engine::LocalNotification n;
    n.title = r.title;
    n.text = r.text;
    n.delay = std::chrono::days(r.days);
    n.largeIcon = "app_icon";
    n.smallIcon = "small_icon_event";
    n.smallIconColor = {0.0f, 0.6f, 1.0f, 1.0f};
    engine::Notifications::Schedule(n);
  }
}
