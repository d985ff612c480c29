#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/Texture.h"

namespace engine {

// An off-screen image that a camera (Camera::SetTargetTexture) or a blit draws into. Its
// pixels live with the drawing backend; ReadPixels copies them into a texture.
class RenderTexture : public std::enable_shared_from_this<RenderTexture> {
 public:
  // Sides are clamped to 1..Texture::kMaxSide.
  static std::shared_ptr<RenderTexture> Create(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  std::uint64_t uid() const { return uid_; }

  // A new texture with what was last drawn into this one (transparent if nothing was).
  std::shared_ptr<Texture> ReadPixels() const;

  RenderTexture(int width, int height);  // use Create

 private:
  int width_;
  int height_;
  std::uint64_t uid_;
};

}  // namespace engine
