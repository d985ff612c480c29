/*
 * Averages the unscaled frame time in Update and formats it for display in OnGUI, so slowing game
 * time does not change the reading.
 */
#include "foundation/widgets/ShowFps.h"

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/ui/Gui.h"

namespace {

constexpr float kSmoothing = 0.1f;

}  // namespace

void ShowFps::Awake() {
  GuiBehaviour::Awake();
  engine::Application::SetTargetFrameRate(60);
}

void ShowFps::Update() {
  // Moves a tenth of the way to the newest frame: from 0, two 20 ms frames give 2 ms, then 3.8 ms,
  // so the reading climbs from zero at the start.
  deltaTime += (engine::Time::unscaledDeltaTime() - deltaTime) * kSmoothing;
}

void ShowFps::OnGUI() {
  const int size = FontSize(engine::Screen::height());
  const engine::Rect area{0.0f, 0.0f, static_cast<float>(engine::Screen::width()),
                          static_cast<float>(size)};
  engine::Gui::Label(area, text(), {engine::Color::red(), size});
}

std::string ShowFps::text() const {
  // The average is 0 until the first Update, so the rate reads 0 then instead of dividing by zero.
  const float fps = deltaTime > 0.0f ? 1.0f / deltaTime : 0.0f;
  return fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000.0f, fps);
}
