/*
 * Filters vibration requests by the setting and the current scene, then merges those that fall
 * close together. The window's end and the last strength live in an engine system, which Vibrate
 * updates and the two getters read.
 */
#include "foundation/feedback/Vibration.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Vibration.h"
#include "engine/prefs/PlayerPrefs.h"
#include "foundation/scenes/LoadUIAsync.h"

namespace {

constexpr float kMergeWindow = 0.1f;  // game seconds

// The window state, kept on the current engine: it lives as long as the app.
class VibrationWindow final : public engine::EngineSystem {
 public:
  float timeVibrate = 0.0f;
  std::int64_t currentStrengthVibrate = 0;

  static VibrationWindow& Get() { return engine::Engine::EnsureSystem<VibrationWindow>(); }
};

bool InMenu() {
  // With no loader the answer is also true, so requests are dropped until one exists.
  const LoadUIAsync* loader = LoadUIAsync::instance();
  return !loader || loader->currentScene == eTypeScene::Home;
}

}  // namespace

void Vibration::Vibrate(std::int64_t milliseconds) {
  if (engine::PlayerPrefs::GetInt("Vibration", 1) == 0) return;
  if (InMenu()) return;
  VibrationWindow& window = VibrationWindow::Get();
  const float now = engine::Time::time();
  // A stronger request restarts the vibration but leaves the window's end alone, so a steady burst
  // cannot extend it. For example, 20 ms at time 5.0 opens a window to 5.1; 50 ms at 5.05 replaces
  // it; 30 ms at 5.08 is dropped; a request at 5.2 opens a new window.
  if (now < window.timeVibrate) {
    if (window.currentStrengthVibrate >= milliseconds) return;
    window.currentStrengthVibrate = milliseconds;
    engine::Vibrator::Cancel();
    engine::Vibrator::Vibrate(milliseconds);
    return;
  }
  window.timeVibrate = now + kMergeWindow;
  window.currentStrengthVibrate = milliseconds;
  engine::Vibrator::Vibrate(milliseconds);
  engine::Log::Info("earth");
}

float Vibration::timeVibrate() {
  return VibrationWindow::Get().timeVibrate;
}

std::int64_t Vibration::currentStrengthVibrate() {
  return VibrationWindow::Get().currentStrengthVibrate;
}
