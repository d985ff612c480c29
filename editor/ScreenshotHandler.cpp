/*
 * Makes the current map's thumbnail. SaveImage asks the four probes for the edges of the placed
 * objects, Frame turns that box and the screen size into a camera position, zoom and image size,
 * and TakeScreenshot renders and writes the PNG. The name comes from the scene's MapSave, so
 * without one nothing is written.
 */
#include "editor/ScreenshotHandler.h"

#include <algorithm>
#include <cmath>

#include "editor/MapFiles.h"
#include "editor/MapLimits.h"
#include "editor/MapSave.h"
#include "editor/WallDetector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"

namespace {

// Held in a function-local static, so it is built on first use and does not depend on the start-up
// order of other globals.
engine::Ref<ScreenshotHandler>& Last() {
  static engine::Ref<ScreenshotHandler> last;
  return last;
}

// Fits a computed side into 1 to the screen's side, dropping the fraction. A value that is not
// finite falls back to the screen's side, since converting it to int would be undefined.
int Side(float pixels, int screen) {
  if (!std::isfinite(pixels)) return screen;
  return std::clamp(static_cast<int>(pixels), 1, std::max(screen, 1));
}

}  // namespace

ScreenshotHandler* ScreenshotHandler::instance() {
  return Last().get();
}

void ScreenshotHandler::Awake() {
  Last() = *this;
}

ScreenshotHandler::Framing ScreenshotHandler::Frame(float left, float right, float top,
                                                    float bottom, int screenWidth,
                                                    int screenHeight) {
  float w = right - left;
  float h = top - bottom;
  // Written as a negated test so that NaN sides also take the whole map box, as do zero and
  // reversed ones.
  if (!(w > 0.0f) || !(h > 0.0f)) {
    left = -map_limits::kHalfBox.x;
    right = map_limits::kHalfBox.x;
    top = map_limits::kHalfBox.y;
    bottom = -map_limits::kHalfBox.y;
    w = right - left;
    h = top - bottom;
  }
  // Both screen sides are at least 1 here, so the ratios below never divide by zero.
  const float sw = static_cast<float>(std::max(screenWidth, 1));
  const float sh = static_cast<float>(std::max(screenHeight, 1));
  const float s = sh / sw;
  const float c = h / w;
  Framing framing;
  float width = 0.0f;
  float height = 0.0f;
  // The box is flatter than the screen. A 1000 by 250 box on a 1600 by 900 screen has c = 0.25 and
  // s = 0.5625: the orthographic size is 125 and the image is 1600 by 266.
  if (s > c) {
    framing.orthographicSize = w * 0.5f * c;
    width = sw;
    height = sh * (c / s) / 1.5f;
  } else {
    framing.orthographicSize = h * 0.5f / c;
    width = sw / (c / s) / 1.5f;
    height = sh;
  }
  framing.center = {(left + right) * 0.5f, (top + bottom) * 0.5f};
  framing.width = Side(width, screenWidth);
  framing.height = Side(height, screenHeight);
  return framing;
}

bool ScreenshotHandler::SaveImage() {
  // The order matches detectors and the parameters of Frame: left, right, top, bottom. An unset
  // probe leaves its bound at 0.
  float bounds[4] = {0.0f, 0.0f, 0.0f, 0.0f};
  for (std::size_t i = 0; i < detectors.size(); ++i)
    if (WallDetector* probe = detectors[i].get()) bounds[i] = probe->Cast();
  const Framing framing = Frame(bounds[0], bounds[1], bounds[2], bounds[3], engine::Screen::width(),
                                engine::Screen::height());
  if (engine::Camera* camera = myCamera.get()) {
    camera->orthographicSize = framing.orthographicSize;
    engine::Transform& t = camera->transform();
    // Only x and y follow the box; the camera keeps its own depth.
    t.SetPosition({framing.center, t.position().z});
  }
  engine::Log::Info("canvasWidth {}", framing.width);
  engine::Log::Info("canvas {}", framing.height);
  return TakeScreenshot(framing.width, framing.height);
}

bool ScreenshotHandler::TakeScreenshot(int width, int height) {
  engine::Camera* camera = myCamera.get();
  const MapSave* maps = MapSave::Instance();
  const std::string path = maps ? MapFiles::ThumbnailPath(maps->currentMap.name) : std::string();
  if (!camera || path.empty()) return false;
  const auto target = engine::RenderTexture::Create(width, height);
  camera->SetTargetTexture(target);
  camera->Render();
  const auto picture = target->ReadPixels();
  // The camera is detached before the result is checked, so a failed write does not leave it
  // drawing into the off-screen image.
  camera->SetTargetTexture(nullptr);
  if (!picture || !picture->SavePNG(path)) {
    engine::Log::Error("cannot write the thumbnail {}", path);
    return false;
  }
  return true;
}
