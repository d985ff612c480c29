#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/SdlHandles.h"
#include "engine/render/Texture.h"

namespace engine {

// A texture with the pixels of any SDL surface (converted to RGBA); none when conversion fails.
std::shared_ptr<Texture> TextureFromSurface(SDL_Surface& surface);
// A surface that views the texture's pixels (no copy); valid while the texture is unchanged.
SurfacePtr SurfaceView(const Texture& texture);
// A write-only SDL stream that appends to `out`; `out` must outlive the stream.
RWopsPtr MemoryWriter(std::vector<std::uint8_t>& out);

}  // namespace engine
