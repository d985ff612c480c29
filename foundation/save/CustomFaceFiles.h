#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace engine {
class Texture;
}

// The custom-face files: "<data folder>/Custom Face/face<slot>.png", a PNG with alpha.
class CustomFaceFiles {
 public:
  static constexpr const char* kFolder = "/Custom Face";

  static std::string FolderPath();
  static std::string PathOf(int slot);
  // Encodes the texture as PNG and replaces the slot's file (written to a temporary name
  // and renamed); false, logged, when it cannot.
  static bool Save(const engine::Texture& texture, int slot);
  // Replaces the slot's file with a PNG encoded already; false, logged, when it cannot.
  static bool SaveEncoded(std::span<const std::uint8_t> png, int slot);
};
