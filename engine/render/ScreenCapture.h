#pragma once

#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

// Pictures of the screen. Call at the end of a frame (a routine after WaitForEndOfFrame) to
// get that frame; headless, the frame is drawn for the capture with the software renderer.
class ScreenCapture {
 public:
  // None on failure (logged).
  static std::shared_ptr<Texture> CaptureScreenshotAsTexture();
  // Writes the screen as a PNG file (replacing one there); false on failure (logged).
  static bool CaptureScreenshot(const std::string& path);
};

}  // namespace engine
