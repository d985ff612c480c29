#pragma once

#include <chrono>
#include <glm/glm.hpp>
#include <memory>
#include <string>

namespace engine {

// One local notification as the app schedules it.
struct LocalNotification {
  std::string title;
  std::string text;
  std::chrono::seconds delay{0};  // from the moment it is scheduled
  std::string largeIcon;          // icon names of the app's resources
  std::string smallIcon;
  glm::vec4 smallIconColor{1.0f};  // RGBA, 0 to 1
};

// The device's local notifications: schedule one with a delay, cancel all of the app's.
class NotificationService {
 public:
  virtual ~NotificationService() = default;
  virtual void Schedule(const LocalNotification& notification) = 0;
  virtual void CancelAll() = 0;
};

// The current engine's notification service: the desktop stand-in unless one was set.
class Notifications {
 public:
  static NotificationService& service();
  // Replaces the current engine's service (tests, other platforms); null is ignored.
  static void SetService(std::unique_ptr<NotificationService> service);

  static void Schedule(const LocalNotification& notification) { service().Schedule(notification); }
  static void CancelAll() { service().CancelAll(); }
};

}  // namespace engine
