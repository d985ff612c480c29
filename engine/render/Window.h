#pragma once

#include <SDL.h>

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/SdlHandles.h"

namespace engine {

struct WindowSettings {
  std::string title = "Tumbra";
  int width = 540;  // portrait by default
  int height = 960;
  bool resizable = true;
  bool fullScreen = false;
  // Above 0: every frame advances the engine by exactly this many seconds (the driven clock of
  // a headless run) while the loop still waits out real frames, so a seeded run repeats.
  float fixedFrameSeconds = 0.0f;
};

// The game's desktop window and its frame loop. Opening it hands its renderer to the current
// engine's render system; closing it gives the screen back to the null device.
class Window {
 public:
  // The window, or null with a one-line reason in `error` (no display, no renderer).
  static std::unique_ptr<Window> Open(const WindowSettings& settings, std::string& error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // The open window, or null.
  static Window* current();

  // Runs frames until the window is closed or Application::Quit is called, or `maxFrames`
  // frames have run (0: no limit): each polls events into Input, runs Engine::Frame with the
  // measured real time (or the settings' fixed frame), presents, and waits out the rest of 1 /
  // targetFrameRate seconds. Minimising and restoring raise the application pause and resume.
  // Returns 0.
  int Run(int maxFrames = 0);

  bool fullScreen() const;
  void SetFullScreen(bool fullScreen);
  void SetSize(int width, int height);
  SDL_Window* sdlWindow() const { return window_.get(); }

 private:
  explicit Window(SdlWindowPtr window);
  void HandleEvent(const SDL_Event& event);
  glm::vec2 ToScreen(float windowX, float windowY) const;
  int FingerIndex(SDL_FingerID finger, bool add);

  SdlWindowPtr window_;
  bool quit_ = false;
  bool minimized_ = false;
  float fixedFrameSeconds_ = 0.0f;
  std::unordered_map<SDL_FingerID, int> fingers_;  // SDL's finger ids to Input's, from 1
};

}  // namespace engine
