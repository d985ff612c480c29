#pragma once

namespace engine {

// The screen (window or headless) in pixels.
class Screen {
 public:
  static int width();
  static int height();
  // Headless: sets the screen size; with a window, resizes the window.
  static void SetResolution(int width, int height);
  static bool fullScreen();
  static void SetFullScreen(bool fullScreen);
};

}  // namespace engine
