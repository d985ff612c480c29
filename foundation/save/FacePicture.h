#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Texture;
}

// A picture the player picked for a face, checked before anything is decoded: the file's
// size, its type (PNG or JPEG only) and the sides its header declares.
struct FacePicture {
  static constexpr std::uintmax_t kMaxFileBytes = 32u * 1024u * 1024u;
  static constexpr int kMaxSide = 4096;

  std::shared_ptr<engine::Texture> texture;  // decoded on demand; none when refused
  std::string refusal;                       // the toast that says why, when refused

  static FacePicture Load(const std::string& path);
};
