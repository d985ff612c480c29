/*
 * Builds images from raw pixels, PNG, JPEG or SVG data and hands their pixels to readers, savers
 * and drawing backends. The loaders check the data and its size, then keep a source; EnsurePixels
 * asks it for pixels on first read, while PixelsForDevice supplies a backend's copy. Reading and
 * drawing move such a texture to the front of TextureCache's list, and the cache may later call
 * Release to drop the pixels. Writes go through Own first, which cuts the texture off from its
 * source and the cache.
 */
#include "engine/render/Texture.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <optional>

#include "engine/core/AtomicFile.h"
#include "engine/core/FileRead.h"
#include "engine/core/Log.h"
#include "engine/render/ImageHeader.h"
#include "engine/render/PictureSources.h"
#include "engine/render/PngEncoder.h"
#include "engine/render/SdlSurfaces.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

std::uint64_t NextUid() {
  static std::atomic<std::uint64_t> next{0};
  // The first number is 1, so 0 never names a texture.
  return ++next;
}

// Flips between rows-from-the-bottom (the API) and rows-from-the-top (memory).
std::vector<Color32> FlipRows(std::span<const Color32> pixels, int width, int height) {
  // With height 3, rows 0, 1, 2 land at 2, 1, 0. Flipping twice restores the order, so one
  // function serves both directions.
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
  // A 200x100 document wanted at 100x100 gets min(0.5, 1) = 0.5 and comes out at 100x50.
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
  // Must come before the clamp, which divides by this side and needs it finite and above zero.
  if (!std::isfinite(longest) || !(longest > 0.0f)) return std::nullopt;
  if (longest > static_cast<float>(Texture::kMaxSide)) {
    Log::Warning("texture: SVG picture of {:.0f}x{:.0f} pixels clamped to {} a side", size.x,
                 size.y, Texture::kMaxSide);
    // One factor for both sides keeps the aspect ratio: 16384x4096 is halved to 8192x2048.
    size *= static_cast<float>(Texture::kMaxSide) / longest;
  }
  const auto side = [](float pixels) {
    // A very thin picture keeps at least one pixel on its short side, where rounding could give 0.
    return pixels < 1.0f ? 1 : std::min(static_cast<int>(std::lround(pixels)), Texture::kMaxSide);
  };
  return glm::ivec2{side(size.x), side(size.y)};
}

// The source decodes long after the loader has returned, when the caller's bytes may be gone, so
// it gets its own shared copy.
PictureBytes Copy(std::span<const std::uint8_t> bytes) {
  return std::make_shared<const std::vector<std::uint8_t>>(bytes.begin(), bytes.end());
}

}  // namespace

std::shared_ptr<Texture> Texture::LoadImage(std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) {
    Log::Error("texture: no image data");
    return nullptr;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // These SDL_image tests put the stream back where it was, so they can run one after another on
  // it.
  const bool svg = IMG_isSVG(rw);
  const bool known = IMG_isPNG(rw) || IMG_isJPG(rw);
  SDL_RWclose(rw);
  // SVG leaves before the PNG and JPEG checks, since LoadSvg finds and limits the size in its own
  // way.
  if (svg) return LoadSvg(bytes, 0, 0);
  // Decoders allocate the declared picture before reading it: the size is checked first.
  const auto declared = DeclaredImageSize(bytes);
  if (!known || !declared) {
    Log::Error("texture: image data is not a PNG or JPEG image");
    return nullptr;
  }
  if (declared->x < 1 || declared->y < 1 || declared->x > kMaxSide || declared->y > kMaxSide) {
    Log::Error("texture: a {}x{} image is refused (sides of 1 to {} pixels)", declared->x,
               declared->y, kMaxSide);
    return nullptr;
  }
  // Checked now because decoding comes later, when the caller can no longer be given a null
  // texture.
  if (!WholeImageFile(bytes)) {
    Log::Error("texture: image data is cut short");
    return nullptr;
  }
  return FromSource(declared->x, declared->y, std::make_shared<EncodedImageSource>(Copy(bytes)));
}

// Takes the pixels unchecked: the factories must pass width x height of them. FromSource may pass
// none, and then corrects held_ itself.
Texture::Texture(int width, int height, std::vector<Color32> topDownPixels)
    : width_(width), height_(height), pixels_(std::move(topDownPixels)), uid_(NextUid()) {}

Texture::~Texture() {
  // The cache lists textures by plain pointer, so this one must leave the list before its memory
  // goes.
  TextureCache::Forget(*this);
}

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
  // The signs are tested before the casts, which would turn a negative side into a huge unsigned
  // number.
  if (width < 1 || height < 1 ||
      pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
    Log::Error("texture: {} pixels do not make a {}x{} image", pixels.size(), width, height);
    return nullptr;
  }
  return std::make_shared<Texture>(width, height, FlipRows(pixels, width, height));
}

std::shared_ptr<Texture> Texture::FromSource(int width, int height,
                                             std::shared_ptr<const TextureSource> source,
                                             std::vector<Color32> pixels) {
  width = ClampSide(width);
  height = ClampSide(height);
  // Pixels that do not match the clamped size are dropped, and the source is asked for them when
  // needed.
  if (pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
    pixels.clear();
  auto texture = std::make_shared<Texture>(width, height, std::move(pixels));
  texture->source_ = std::move(source);
  texture->held_ = !texture->pixels_.empty();
  // A texture without pixels has nothing to release yet; it joins the cache's list when first read
  // or drawn.
  if (texture->held_) TextureCache::Touch(*texture);
  return texture;
}

std::shared_ptr<Texture> Texture::LoadImageFile(const std::string& path) {
  const auto bytes = ReadFileBytes(path);
  if (!bytes || bytes->empty()) {
    Log::Error("texture: cannot read '{}'", path);
    return nullptr;
  }
  return LoadImage(*bytes);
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
  const auto size = SvgRequest(*document, width, height);
  if (!size) {
    Log::Error("texture: an SVG picture of {}x{} cannot be made at {}x{}", document->x, document->y,
               width, height);
    return nullptr;
  }
  return FromSource(size->x, size->y, std::make_shared<SvgSource>(Copy(bytes)));
}

std::shared_ptr<Texture> Texture::LoadSvgFile(const std::string& path, int width, int height) {
  const auto bytes = ReadFileBytes(path);
  if (!bytes || bytes->empty()) {
    Log::Error("texture: cannot read '{}'", path);
    return nullptr;
  }
  return LoadSvg(*bytes, width, height);
}

void Texture::EnsurePixels() const {
  // Pixels are missing only while there is a source to decode them from. Own keeps this true by
  // decoding before it drops the source.
  if (!held_) {
    pixels_ = Decode({width_, height_});
    held_ = true;
  }
  if (source_) TextureCache::Touch(*this);
}

std::vector<Color32> Texture::Decode(glm::ivec2 size) const {
  const std::size_t count = static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y);
  if (!failed_) {
    auto pixels = source_->Decode(size);
    // A result of the wrong length counts as a failure too, because the pixel methods index by
    // width and height without looking at the vector's size.
    if (pixels.size() == count) return pixels;
    // Stays set for every later size as well, so a bad source is tried and logged once instead of
    // on each draw.
    failed_ = true;
    Log::Error("texture: a {}x{} picture cannot be decoded; it shows transparent", width_, height_);
  }
  return std::vector<Color32>(count);
}

void Texture::Own() {
  // Decoding needs the source, so it comes before the reset. It also puts the texture on the
  // cache's list, so Forget has to follow it.
  EnsurePixels();
  if (!source_) return;
  TextureCache::Forget(*this);
  source_.reset();
  deviceBytes_ = 0;
  // Makes DeviceCopyGone ignore reports about copies handed out before this point.
  ++residency_;
}

void Texture::Release() const {
  // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
  std::vector<Color32>().swap(pixels_);
  held_ = false;
  deviceBytes_ = 0;
  ++residency_;
}

std::size_t Texture::heldBytes() const {
  return (held_ ? pixels_.size() * sizeof(Color32) : 0) + deviceBytes_;
}

const std::vector<Color32>& Texture::rawPixels() const {
  EnsurePixels();
  return pixels_;
}

glm::ivec2 Texture::DeviceSize(float scale) const {
  // Written as a negated test so that a NaN scale also gives the full size.
  if (!source_ || !source_->scalable() || !(scale < 1.0f)) return {width_, height_};
  float step = 1.0f;
  // Halves while the copy stays at least as large as drawn, down to 1/16. At scale 0.3 the step
  // stops at 0.5, since 0.25 would be too small, and a 100 pixel side gives 50. Small changes of
  // scale thus reuse one size.
  for (int halvings = 0; halvings < 4 && step * 0.5f >= scale; ++halvings) step *= 0.5f;
  return {std::max(1, static_cast<int>(std::ceil(static_cast<float>(width_) * step))),
          std::max(1, static_cast<int>(std::ceil(static_cast<float>(height_) * step)))};
}

std::vector<Color32> Texture::PixelsForDevice(glm::ivec2 size) const {
  if (!source_) return rawPixels();
  std::vector<Color32> pixels;
  if (size == glm::ivec2{width_, height_} && held_) {
    // Moves the pixels out instead of copying them, so they are not held both here and on the
    // device. A later read decodes them again.
    pixels.swap(pixels_);
    held_ = false;
  } else {
    pixels = Decode(size);
  }
  deviceBytes_ += pixels.size() * sizeof(Color32);
  TextureCache::Touch(*this);
  return pixels;
}

void Texture::NoteDrawn() const {
  if (source_) TextureCache::Touch(*this);
}

void Texture::DeviceCopyGone(glm::ivec2 size, std::uint64_t residency) const {
  // Release and Own set deviceBytes_ to 0, so a late report on an older copy would otherwise be
  // taken off the bytes of newer ones.
  if (!source_ || residency != residency_) return;
  const std::size_t bytes =
      static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * sizeof(Color32);
  // The minimum keeps the unsigned count from wrapping below zero.
  deviceBytes_ -= std::min(deviceBytes_, bytes);
}

Color32 Texture::GetPixel32(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
  EnsurePixels();
  // Memory starts with the top row: in a texture 4 high, y = 0 reads row 3.
  return pixels_[static_cast<std::size_t>(height_ - 1 - y) * static_cast<std::size_t>(width_) +
                 static_cast<std::size_t>(x)];
}

std::vector<Color32> Texture::GetPixels32() const {
  return FlipRows(rawPixels(), width_, height_);
}

void Texture::SetPixel32(int x, int y, Color32 c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  // Without this the cache could release the changed pixels and the source would bring the old
  // ones back.
  Own();
  pixels_[static_cast<std::size_t>(height_ - 1 - y) * static_cast<std::size_t>(width_) +
          static_cast<std::size_t>(x)] = c;
}

bool Texture::SetPixels32(std::span<const Color32> pixels) {
  if (pixels.size() != static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) {
    Log::Error("texture: {} pixels given for a {}x{} texture", pixels.size(), width_, height_);
    return false;
  }
  Own();
  pixels_ = FlipRows(pixels, width_, height_);
  return true;
}

bool Texture::LoadImageInto(std::span<const std::uint8_t> bytes) {
  auto decoded = LoadImage(bytes);
  if (!decoded) return false;
  // LoadImage checks little more than the header; decoding here finds bad data while this texture
  // is still unchanged.
  decoded->EnsurePixels();
  if (decoded->failed_) return false;
  // Must run before the size changes, as it may decode the old source at width_ x height_.
  Own();
  width_ = decoded->width_;
  height_ = decoded->height_;
  pixels_ = std::move(decoded->pixels_);
  Apply();
  return true;
}

std::shared_ptr<Texture> Texture::Clone() const {
  std::shared_ptr<Texture> copy;
  // The copy shares the source and decodes for itself when first used, so cloning does not decode
  // or copy pixels here.
  if (source_)
    copy = FromSource(width_, height_, source_);
  else
    copy = std::make_shared<Texture>(width_, height_, pixels_);
  copy->filterMode = filterMode;
  return copy;
}

std::vector<std::uint8_t> Texture::EncodeToPNG() const {
  std::string error;
  std::vector<std::uint8_t> out = EncodePng(rawPixels(), width(), height(), error);
  if (out.empty()) Log::Error("texture: PNG encoding failed: {}", error);
  return out;
}

bool Texture::SavePNG(const std::string& path) const {
  const auto bytes = EncodeToPNG();
  // Stops before the file is touched when there is nothing to write.
  if (bytes.empty()) return false;
  std::string error;
  if (WriteFileAtomically(path, bytes, error)) return true;
  Log::Error("texture: cannot save the PNG ({}); the file is left as it was", error);
  return false;
}

}  // namespace engine
