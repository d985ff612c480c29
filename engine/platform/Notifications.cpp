#include "engine/platform/Notifications.h"

#include "engine/core/Engine.h"
#include "engine/platform/DesktopNotifications.h"

namespace engine {
namespace {

// Holds the service on the current engine, so each engine (each test) starts afresh.
class NotificationSystem final : public EngineSystem {
 public:
  std::unique_ptr<NotificationService> service = std::make_unique<DesktopNotifications>();
};

NotificationSystem& System() {
  return Engine::EnsureSystem<NotificationSystem>();
}

}  // namespace

NotificationService& Notifications::service() {
  return *System().service;
}

void Notifications::SetService(std::unique_ptr<NotificationService> service) {
  if (service) System().service = std::move(service);
}

}  // namespace engine
