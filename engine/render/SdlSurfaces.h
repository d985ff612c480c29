#pragma once

#include <SDL.h>

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/render/SdlHandles.h"
#include "engine/render/Texture.h"

namespace engine {

// A texture with the pixels of any SDL surface (converted to RGBA); none when conversion fails.
std::shared_ptr<Texture> TextureFromSurface(SDL_Surface& surface);
// The surface's pixels converted to RGBA, rows from the top, in a picture of `size` (cut or
// padded with transparent pixels at the right and bottom); empty when conversion fails.
std::vector<Color32> PixelsOfSurface(SDL_Surface& surface, glm::ivec2 size);
// A surface that views the texture's pixels (no copy); valid while the texture is unchanged.
SurfacePtr SurfaceView(const Texture& texture);
// A write-only SDL stream that appends to `out`; `out` must outlive the stream.
RWopsPtr MemoryWriter(std::vector<std::uint8_t>& out);

}  // namespace engine
