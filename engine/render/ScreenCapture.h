#pragma once

#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

// Pictures of the screen: the scene as it stands is drawn for the capture (on the window, or
// headless with the software renderer). Call it at the end of a frame (a routine after
// WaitForEndOfFrame) to get what that frame showed.
class ScreenCapture {
 public:
  // None on failure (logged).
  static std::shared_ptr<Texture> CaptureScreenshotAsTexture();
  // Writes the screen as a PNG file (replacing one there); false on failure (logged).
  static bool CaptureScreenshot(const std::string& path);
};

}  // namespace engine
