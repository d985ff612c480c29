/*
 * Keeps a crop square as a centre and a zoom, from which the side, the whole-pixel corner and the
 * texture coordinates are worked out on demand. Drag and Zoom both end in Clamp, which holds the
 * square inside the picture.
 */
#include "menus/face/CropSquare.h"

#include <algorithm>
#include <cmath>

CropSquare::CropSquare(int width, int height)
    : size_(std::max(width, 1), std::max(height, 1)),
      centre_(static_cast<float>(size_.x) * 0.5f, static_cast<float>(size_.y) * 0.5f) {}

float CropSquare::maxZoom() const {
  const float shorter = static_cast<float>(std::min(size_.x, size_.y));
  // A 1000 x 600 picture could reach 37.5 but stops at 8; a 64-pixel square one stops at 4.
  return std::clamp(shorter / static_cast<float>(kMinSide), 1.0f, kMaxZoom);
}

float CropSquare::side() const {
  return static_cast<float>(std::min(size_.x, size_.y)) / zoom_;
}

void CropSquare::Clamp() {
  // Zoom stays at 1 or more, so the side never exceeds the shorter edge and std::clamp gets bounds
  // in the right order.
  const float half = side() * 0.5f;
  centre_.x = std::clamp(centre_.x, half, static_cast<float>(size_.x) - half);
  centre_.y = std::clamp(centre_.y, half, static_cast<float>(size_.y) - half);
}

void CropSquare::Drag(glm::vec2 delta, float viewSide) {
  if (!(viewSide > 0.0f) || !std::isfinite(delta.x) || !std::isfinite(delta.y)) return;
  // With a 600-pixel side in a 300-unit view, a drag of 10 units moves the centre 20 pixels.
  centre_ -= delta * (side() / viewSide);
  Clamp();
}

void CropSquare::Zoom(float factor) {
  if (!(factor > 0.0f) || !std::isfinite(factor)) return;
  zoom_ = std::clamp(zoom_ * factor, 1.0f, maxZoom());
  Clamp();
}

int CropSquare::pixelSide() const {
  const int shorter = std::min(size_.x, size_.y);
  return std::clamp(static_cast<int>(std::lround(side())), 1, shorter);
}

glm::ivec2 CropSquare::corner() const {
  const int s = pixelSide();
  const auto at = [s](float centre, int extent) {
    return std::clamp(static_cast<int>(std::lround(centre - static_cast<float>(s) * 0.5f)), 0,
                      extent - s);
  };
  return {at(centre_.x, size_.x), at(centre_.y, size_.y)};
}

// Built from the rounded corner and side, so it covers the same pixels as corner and pixelSide.
glm::vec4 CropSquare::uv() const {
  const glm::ivec2 c = corner();
  const float s = static_cast<float>(pixelSide());
  const glm::vec2 size(size_);
  return {static_cast<float>(c.x) / size.x, static_cast<float>(c.y) / size.y, s / size.x,
          s / size.y};
}
