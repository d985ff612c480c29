/*
 * Routes size and full-screen requests to the current window if there is one, and otherwise to the
 * render system or a fixed answer.
 */
#include "engine/render/Screen.h"

#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"

namespace engine {

int Screen::width() {
  // Find rather than Ensure: asking for the size must not create a render system as a side effect.
  const RenderSystem* s = RenderSystem::Find();
  return s ? s->screenSize().x : RenderSystem::kDefaultScreenSize.x;
}

int Screen::height() {
  const RenderSystem* s = RenderSystem::Find();
  return s ? s->screenSize().y : RenderSystem::kDefaultScreenSize.y;
}

void Screen::SetResolution(int width, int height) {
  if (Window* w = Window::current())
    w->SetSize(width, height);
  else
    RenderSystem::Ensure().SetScreenSize({width, height});
}

bool Screen::fullScreen() {
  const Window* w = Window::current();
  return w && w->fullScreen();
}

void Screen::SetFullScreen(bool fullScreen) {
  // Without a window the request is dropped.
  if (Window* w = Window::current()) w->SetFullScreen(fullScreen);
}

}  // namespace engine
