#pragma once

#include <glm/glm.hpp>

// The square a picture is cropped to: its centre and side in picture pixels (from the lower
// left corner). Zoom 1 takes the picture's shorter side whole; the square always stays
// inside the picture.
class CropSquare {
 public:
  static constexpr float kMaxZoom = 8.0f;
  static constexpr int kMinSide = 16;  // pixels: the deepest zoom of a larger picture

  CropSquare() = default;
  // The largest centred square of a width x height picture.
  CropSquare(int width, int height);

  float zoom() const { return zoom_; }
  glm::vec2 centre() const { return centre_; }
  float side() const;

  // Moves the square as a drag of `delta` view units moves the picture under a view
  // `viewSide` units wide (the picture follows the pointer, so the square goes the other way).
  void Drag(glm::vec2 delta, float viewSide);
  // Multiplies the zoom by `factor`, within 1 and the deepest zoom, about the centre.
  void Zoom(float factor);

  // The square in whole pixels: lower left corner and side, inside the picture.
  glm::ivec2 corner() const;
  int pixelSide() const;
  // The square in texture coordinates (0 to 1): x, y, width, height.
  glm::vec4 uv() const;

 private:
  float maxZoom() const;
  void Clamp();

  glm::ivec2 size_{1, 1};
  glm::vec2 centre_{0.5f, 0.5f};
  float zoom_ = 1.0f;
};
