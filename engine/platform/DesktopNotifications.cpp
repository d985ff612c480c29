/*
 * Keeps a record in place of real notifications: Schedule appends to a list without timing
 * anything, so entries stay pending past their delay until CancelAll empties it.
 */
#include "engine/platform/DesktopNotifications.h"

#include "engine/core/Log.h"

namespace engine {

void DesktopNotifications::Schedule(const LocalNotification& notification) {
  pending_.push_back(notification);
  Log::Info("Notification scheduled in {} s: \"{}\" - \"{}\"", notification.delay.count(),
            notification.title, notification.text);
}

void DesktopNotifications::CancelAll() {
  ++cancelAllCount_;
  Log::Info("Notifications cancelled: {}", pending_.size());
  pending_.clear();
}

}  // namespace engine
