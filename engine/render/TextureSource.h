#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/render/Color.h"

namespace engine {

// Where the pixels of a texture that decodes on demand come from: a picture's file bytes, or
// a text to draw. Textures keep only their size and the source until something reads or
// draws their pixels, and may let the pixels go again (see TextureCache).
class TextureSource {
 public:
  virtual ~TextureSource() = default;
  // The pixels at `size` (rows from the top, RGBA); empty on failure. Sources that are not
  // scalable are only asked for the texture's own size.
  virtual std::vector<Color32> Decode(glm::ivec2 size) const = 0;
  // True when Decode renders any size as sharply as the texture's own (vector art): such
  // textures are drawn from a copy rendered at the size they are drawn.
  virtual bool scalable() const { return false; }
};

}  // namespace engine
