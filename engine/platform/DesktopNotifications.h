#pragma once

#include <vector>

#include "engine/platform/Notifications.h"

namespace engine {

// The desktop stand-in: nothing is shown; every schedule and cancel is recorded and logged.
class DesktopNotifications final : public NotificationService {
 public:
  void Schedule(const LocalNotification& notification) override;
  void CancelAll() override;

  // Scheduled and not cancelled since, in the order scheduled.
  const std::vector<LocalNotification>& pending() const { return pending_; }
  int cancelAllCount() const { return cancelAllCount_; }

 private:
  std::vector<LocalNotification> pending_;
  int cancelAllCount_ = 0;
};

}  // namespace engine
