#include "engine/render/PictureSources.h"

#include <SDL_image.h>

#include "engine/core/Log.h"
#include "engine/render/SdlSurfaces.h"

namespace engine {
namespace {

SDL_RWops* Reader(const PictureBytes& bytes) {
  return SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
}

}  // namespace

std::vector<Color32> SvgSource::Decode(glm::ivec2 size) const {
  SDL_RWops* rw = Reader(bytes_);
  SurfacePtr surface(IMG_LoadSizedSVG_RW(rw, size.x, size.y));
  SDL_RWclose(rw);
  if (!surface || surface->w < 1 || surface->h < 1) {
    Log::Error("texture: cannot render SVG: {}", surface ? "empty picture" : IMG_GetError());
    return {};
  }
  // Fitted inside the size asked for, a side may come out a pixel short: it is padded, and a
  // document SDL_image reads apart from us is cut to the size.
  return PixelsOfSurface(*surface, size);
}

std::vector<Color32> EncodedImageSource::Decode(glm::ivec2 size) const {
  SurfacePtr surface(IMG_Load_RW(Reader(bytes_), 1));
  if (!surface) {
    Log::Error("texture: cannot decode image data: {}", IMG_GetError());
    return {};
  }
  if (surface->w != size.x || surface->h != size.y) {
    Log::Error("texture: image data decodes to {}x{}, not the {}x{} its header declares",
               surface->w, surface->h, size.x, size.y);
    return {};
  }
  return PixelsOfSurface(*surface, size);
}

}  // namespace engine
