#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/render/TextureSource.h"

namespace engine {

// The file bytes of a picture, shared by every texture made from them.
using PictureBytes = std::shared_ptr<const std::vector<std::uint8_t>>;

// An SVG document, rendered by SDL_image at any size (scalable).
class SvgSource final : public TextureSource {
 public:
  explicit SvgSource(PictureBytes bytes) : bytes_(std::move(bytes)) {}
  std::vector<Color32> Decode(glm::ivec2 size) const override;
  bool scalable() const override { return true; }

 private:
  PictureBytes bytes_;
};

// A PNG or JPEG file, decoded by SDL_image at its own size.
class EncodedImageSource final : public TextureSource {
 public:
  explicit EncodedImageSource(PictureBytes bytes) : bytes_(std::move(bytes)) {}
  std::vector<Color32> Decode(glm::ivec2 size) const override;

 private:
  PictureBytes bytes_;
};

}  // namespace engine
