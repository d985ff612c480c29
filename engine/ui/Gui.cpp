/*
 * Turns immediate-mode calls into entries on the UI system's lists: each rectangle is flipped to a
 * lower-left origin, then queued as a draw command or a button area. A button's answer comes from
 * the clicks the event system already holds.
 */
#include "engine/ui/Gui.h"

#include <string>

#include "engine/render/RenderSystem.h"
#include "engine/ui/UiSystem.h"

namespace engine {

Rect Gui::ToScreen(const Rect& r) {
  const float height = static_cast<float>(RenderSystem::Ensure().screenSize().y);
  // On a screen 1080 high, a rect at y 10 with height 50 gets y 1020, its lower edge.
  return Rect{r.x, height - r.y - r.height, r.width, r.height};
}

bool Gui::Button(const Rect& rect, const std::shared_ptr<Texture>& image) {
  UiSystem* ui = UiSystem::Find();
  if (!ui) return false;
  const Rect screen = ToScreen(rect);
  ui->guiButtons().push_back(screen);
  if (image) ui->guiCommands().push_back(GuiCommand{screen, image, {}, Color::white(), 0});
  for (const EventSystem::GuiClick& click : ui->events().guiClicks())
    if (screen.Contains(click.press) && screen.Contains(click.release)) return true;
  return false;
}

void Gui::Label(const Rect& rect, std::string_view text, const GuiStyle& style) {
  UiSystem* ui = UiSystem::Find();
  if (!ui || text.empty()) return;
  ui->guiCommands().push_back(
      GuiCommand{ToScreen(rect), nullptr, std::string(text), style.color, style.fontSize});
}

void Gui::DrawTexture(const Rect& rect, const std::shared_ptr<Texture>& image) {
  UiSystem* ui = UiSystem::Find();
  if (!ui || !image) return;
  ui->guiCommands().push_back(GuiCommand{ToScreen(rect), image, {}, Color::white(), 0});
}

}  // namespace engine
