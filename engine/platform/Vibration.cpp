#include "engine/platform/Vibration.h"

#include "engine/core/Engine.h"

namespace engine {
namespace {

// Holds the service on the current engine, so each engine (each test) starts afresh.
class VibrationSystem final : public EngineSystem {
 public:
  std::unique_ptr<VibratorService> service = std::make_unique<DesktopVibrator>();
};

VibrationSystem& System() {
  return Engine::EnsureSystem<VibrationSystem>();
}

}  // namespace

void DesktopVibrator::Vibrate(std::int64_t milliseconds) {
  requests_.push_back({Request::Kind::Vibrate, milliseconds});
}

void DesktopVibrator::Cancel() {
  requests_.push_back({Request::Kind::Cancel, 0});
}

VibratorService& Vibrator::service() {
  return *System().service;
}

void Vibrator::SetService(std::unique_ptr<VibratorService> service) {
  if (service) System().service = std::move(service);
}

}  // namespace engine
