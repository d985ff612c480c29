/*
 * Wraps the render system's screen capture; the file version builds on the texture version, so a
 * failed capture is logged there and never reaches the PNG write.
 */
#include "engine/render/ScreenCapture.h"

#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"

namespace engine {

std::shared_ptr<Texture> ScreenCapture::CaptureScreenshotAsTexture() {
  auto texture = RenderSystem::Ensure().CaptureScreen();
  if (!texture) Log::Error("screen capture failed");
  return texture;
}

bool ScreenCapture::CaptureScreenshot(const std::string& path) {
  const auto texture = CaptureScreenshotAsTexture();
  return texture && texture->SavePNG(path);
}

}  // namespace engine
