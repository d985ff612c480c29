/*
 * Moves pixels between SDL surfaces and engine textures, and lets SDL write into a byte vector.
 * TextureFromSurface leaves conversion to PixelsOfSurface and takes its empty result as failure.
 * The stream callbacks find their vector through the pointer that MemoryWriter stores in the
 * stream.
 */
#include "engine/render/SdlSurfaces.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::vector<std::uint8_t>& Buffer(SDL_RWops* rw) {
  return *static_cast<std::vector<std::uint8_t>*>(rw->hidden.unknown.data1);
}

// Returns the count of items, not bytes, as SDL expects: size 4 and count 3 append 12 bytes and
// return 3.
size_t WriteToBuffer(SDL_RWops* rw, const void* data, size_t size, size_t count) {
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  Buffer(rw).insert(Buffer(rw).end(), bytes, bytes + size * count);
  return count;
}
Sint64 BufferSize(SDL_RWops* rw) {
  return static_cast<Sint64>(Buffer(rw).size());
}
// Ignores the offset and reports the end of the buffer, which is where the next write lands.
Sint64 NoSeek(SDL_RWops* rw, Sint64, int) {
  return BufferSize(rw);
}
size_t NoRead(SDL_RWops*, void*, size_t, size_t) {
  return 0;
}
// Frees only the stream; the vector belongs to the caller and keeps the bytes.
int FreeWriter(SDL_RWops* rw) {
  SDL_FreeRW(rw);
  return 0;
}

}  // namespace

std::vector<Color32> PixelsOfSurface(SDL_Surface& surface, glm::ivec2 size) {
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba || size.x < 1 || size.y < 1) {
    Log::Error("texture: cannot convert image: {}", SDL_GetError());
    return {};
  }
  const auto width = static_cast<std::size_t>(size.x);
  std::vector<Color32> pixels(width * static_cast<std::size_t>(size.y));
  // Rows are copied singly because the surface's pitch may exceed its width in bytes. A surface 3
  // pixels wide going into a size 5 wide copies 12 bytes per row and leaves the last 2 pixels as
  // initialised.
  const auto row = static_cast<std::size_t>(std::min(size.x, rgba->w)) * sizeof(Color32);
  for (int y = 0; y < std::min(size.y, rgba->h); ++y)
    std::memcpy(&pixels[static_cast<std::size_t>(y) * width],
                static_cast<const std::uint8_t*>(rgba->pixels) +
                    static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                row);
  return pixels;
}

std::shared_ptr<Texture> TextureFromSurface(SDL_Surface& surface) {
  auto pixels = PixelsOfSurface(surface, {surface.w, surface.h});
  if (pixels.empty()) return nullptr;
  return std::make_shared<Texture>(surface.w, surface.h, std::move(pixels));
}

SurfacePtr SurfaceView(const Texture& texture) {
  // SDL takes a non-const pointer but only reads through it here.
  void* data = const_cast<Color32*>(texture.rawPixels().data());
  return SurfacePtr(SDL_CreateRGBSurfaceWithFormatFrom(
      data, texture.width(), texture.height(), 32, texture.width() * 4, SDL_PIXELFORMAT_RGBA32));
}

RWopsPtr MemoryWriter(std::vector<std::uint8_t>& out) {
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return nullptr;
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->size = BufferSize;
  rw->seek = NoSeek;
  rw->read = NoRead;
  rw->write = WriteToBuffer;
  rw->close = FreeWriter;
  rw->hidden.unknown.data1 = &out;
  return RWopsPtr(rw);
}

}  // namespace engine
