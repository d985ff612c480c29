#pragma once

#include <array>
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

class WallDetector;

// The editor's thumbnail: frames a second camera on the box of the placed objects that the
// four probes find, draws it into an off-screen image (the software renderer when headless)
// and writes "<data folder>/Map Editor/<map name>.png".
class ScreenshotHandler : public engine::Component {
 public:
  // The image and the camera of a thumbnail.
  struct Framing {
    glm::vec2 center{0.0f};
    float orthographicSize = 1.0f;
    int width = 1;
    int height = 1;
  };

  // The last ScreenshotHandler that woke, or null.
  static ScreenshotHandler* instance();

  engine::Ref<engine::Camera> myCamera;
  std::array<engine::Ref<WallDetector>, 4> detectors;  // left, right, top, bottom

  void Awake() override;

  // Frames the camera on the probes' box and writes the current map's thumbnail; false
  // (logged) when it cannot.
  bool SaveImage();
  // Draws the camera into a width-by-height image and writes it as the current map's PNG;
  // false (logged) when it cannot.
  bool TakeScreenshot(int width, int height);

  // The framing of a box (left, right, top, bottom) on a screen: a box with a side of 0 (no
  // object found) is the whole map box; the image is 1 pixel to the screen a side.
  static Framing Frame(float left, float right, float top, float bottom, int screenWidth,
                       int screenHeight);
};
