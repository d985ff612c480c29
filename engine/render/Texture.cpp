#include "engine/render/Texture.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "engine/render/ImageHeader.h"
#include "engine/render/SdlSurfaces.h"

namespace engine {
namespace {

std::uint64_t NextUid() {
  static std::atomic<std::uint64_t> next{0};
  return ++next;
}

std::vector<std::uint8_t> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Flips between rows-from-the-bottom (the API) and rows-from-the-top (memory).
std::vector<Color32> FlipRows(std::span<const Color32> pixels, int width, int height) {
  std::vector<Color32> out(pixels.size());
  const auto w = static_cast<std::size_t>(width);
  for (int y = 0; y < height; ++y)
    std::copy_n(
        pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * w), w,
        out.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(height - 1 - y) * w));
  return out;
}

// The size in pixels to render an SVG of `document` pixels at, wanted at width x height (0
// for a side: from the other; both 0: the document's own size; both set: fitted inside),
// made smaller to fit kMaxSide a side; none when no finite size comes of it. Both sides are
// always given to SDL_image, so the picture it makes is this size whatever it reads from the
// document itself.
std::optional<glm::ivec2> SvgRequest(glm::vec2 document, int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  float scale = 1.0f;
  if (width > 0 && height > 0)
    scale =
        std::min(static_cast<float>(width) / document.x, static_cast<float>(height) / document.y);
  else if (width > 0)
    scale = static_cast<float>(width) / document.x;
  else if (height > 0)
    scale = static_cast<float>(height) / document.y;
  glm::vec2 size = document * scale;
  const float longest = std::max(size.x, size.y);
  if (!std::isfinite(longest) || !(longest > 0.0f)) return std::nullopt;
  if (longest > static_cast<float>(Texture::kMaxSide)) {
    Log::Warning("texture: SVG picture of {:.0f}x{:.0f} pixels clamped to {} a side", size.x,
                 size.y, Texture::kMaxSide);
    size *= static_cast<float>(Texture::kMaxSide) / longest;
  }
  const auto side = [](float pixels) {
    return pixels < 1.0f ? 1 : std::min(static_cast<int>(std::lround(pixels)), Texture::kMaxSide);
  };
  return glm::ivec2{side(size.x), side(size.y)};
}

std::shared_ptr<Texture> Decode(std::span<const std::uint8_t> bytes, const char* what) {
  if (bytes.empty()) {
    Log::Error("texture: no {} data", what);
    return nullptr;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (IMG_isSVG(rw)) {
    SDL_RWclose(rw);
    return Texture::LoadSvg(bytes, 0, 0);
  }
  // Decoders allocate the declared picture before reading it: the size is checked first.
  const auto declared = DeclaredImageSize(bytes);
  if (!(IMG_isPNG(rw) || IMG_isJPG(rw)) || !declared) {
    SDL_RWclose(rw);
    Log::Error("texture: {} data is not a PNG or JPEG image", what);
    return nullptr;
  }
  if (declared->x < 1 || declared->y < 1 || declared->x > Texture::kMaxSide ||
      declared->y > Texture::kMaxSide) {
    SDL_RWclose(rw);
    Log::Error("texture: a {}x{} image is refused (sides of 1 to {} pixels)", declared->x,
               declared->y, Texture::kMaxSide);
    return nullptr;
  }
  SurfacePtr surface(IMG_Load_RW(rw, 1));
  if (!surface) {
    Log::Error("texture: cannot decode {} data: {}", what, IMG_GetError());
    return nullptr;
  }
  return TextureFromSurface(*surface);
}

}  // namespace

Texture::Texture(int width, int height, std::vector<Color32> topDownPixels)
    : width_(width), height_(height), pixels_(std::move(topDownPixels)), uid_(NextUid()) {}

int Texture::ClampSide(int side) {
  if (side > kMaxSide) Log::Warning("texture: side {} clamped to {}", side, kMaxSide);
  return std::clamp(side, 1, kMaxSide);
}

std::shared_ptr<Texture> Texture::Create(int width, int height) {
  width = ClampSide(width);
  height = ClampSide(height);
  return std::make_shared<Texture>(
      width, height,
      std::vector<Color32>(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)));
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height,
                                             std::span<const Color32> pixels) {
  if (width < 1 || height < 1 ||
      pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
    Log::Error("texture: {} pixels do not make a {}x{} image", pixels.size(), width, height);
    return nullptr;
  }
  return std::make_shared<Texture>(width, height, FlipRows(pixels, width, height));
}

std::shared_ptr<Texture> Texture::LoadImage(std::span<const std::uint8_t> bytes) {
  return Decode(bytes, "image");
}

std::shared_ptr<Texture> Texture::LoadImageFile(const std::string& path) {
  const auto bytes = ReadFile(path);
  if (bytes.empty()) {
    Log::Error("texture: cannot read '{}'", path);
    return nullptr;
  }
  return LoadImage(bytes);
}

std::shared_ptr<Texture> Texture::LoadSvg(std::span<const std::uint8_t> bytes, int width,
                                          int height) {
  // SDL_image parses the text up to its first NUL only: the size is read from the same text.
  // A document without a size is refused first: SDL_image would leak its parse.
  bytes = bytes.first(
      static_cast<std::size_t>(std::find(bytes.begin(), bytes.end(), 0) - bytes.begin()));
  const auto document = SvgDocumentSize(bytes);
  if (!document) {
    Log::Error("texture: not an SVG picture with a size");
    return nullptr;
  }
  const auto request = SvgRequest(*document, width, height);
  if (!request) {
    Log::Error("texture: an SVG picture of {}x{} cannot be made at {}x{}", document->x, document->y,
               width, height);
    return nullptr;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SurfacePtr surface(IMG_LoadSizedSVG_RW(rw, request->x, request->y));
  SDL_RWclose(rw);
  if (!surface || surface->w < 1 || surface->h < 1) {
    Log::Error("texture: cannot render SVG: {}", surface ? "empty picture" : IMG_GetError());
    return nullptr;
  }
  return TextureFromSurface(*surface);
}

std::shared_ptr<Texture> Texture::LoadSvgFile(const std::string& path, int width, int height) {
  const auto bytes = ReadFile(path);
  if (bytes.empty()) {
    Log::Error("texture: cannot read '{}'", path);
    return nullptr;
  }
  return LoadSvg(bytes, width, height);
}

Color32 Texture::GetPixel32(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
  return pixels_[static_cast<std::size_t>(height_ - 1 - y) * static_cast<std::size_t>(width_) +
                 static_cast<std::size_t>(x)];
}

std::vector<Color32> Texture::GetPixels32() const {
  return FlipRows(pixels_, width_, height_);
}

void Texture::SetPixel32(int x, int y, Color32 c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<std::size_t>(height_ - 1 - y) * static_cast<std::size_t>(width_) +
          static_cast<std::size_t>(x)] = c;
}

bool Texture::SetPixels32(std::span<const Color32> pixels) {
  if (pixels.size() != pixels_.size()) {
    Log::Error("texture: {} pixels given for a {}x{} texture", pixels.size(), width_, height_);
    return false;
  }
  pixels_ = FlipRows(pixels, width_, height_);
  return true;
}

bool Texture::LoadImageInto(std::span<const std::uint8_t> bytes) {
  auto decoded = Decode(bytes, "image");
  if (!decoded) return false;
  width_ = decoded->width_;
  height_ = decoded->height_;
  pixels_ = std::move(decoded->pixels_);
  Apply();
  return true;
}

std::shared_ptr<Texture> Texture::Clone() const {
  auto copy = std::make_shared<Texture>(width_, height_, pixels_);
  copy->filterMode = filterMode;
  return copy;
}

std::vector<std::uint8_t> Texture::EncodeToPNG() const {
  std::vector<std::uint8_t> out;
  SurfacePtr view = SurfaceView(*this);
  RWopsPtr writer = MemoryWriter(out);
  if (!view || !writer || IMG_SavePNG_RW(view.get(), writer.get(), 0) != 0) {
    Log::Error("texture: PNG encoding failed: {}", IMG_GetError());
    return {};
  }
  return out;
}

bool Texture::SavePNG(const std::string& path) const {
  const auto bytes = EncodeToPNG();
  if (bytes.empty()) return false;
  std::string error;
  if (WriteFileAtomically(path, bytes, error)) return true;
  Log::Error("texture: cannot save the PNG ({}); the file is left as it was", error);
  return false;
}

}  // namespace engine
