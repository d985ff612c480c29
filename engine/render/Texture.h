#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <list>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Color.h"

namespace engine {

class TextureSource;

enum class FilterMode : std::uint8_t { Point, Bilinear };

// A 2-D image with 8-bit RGBA pixels, shared by sprites, text and the UI. Every texture can be
// read, changed and encoded; drawing backends upload their own copy on first use and after
// Apply. Pictures loaded from files and drawn text decode on demand: they know their size at
// once (from the file's header) and decode their pixels only when something reads or draws
// them, within TextureCache's budget, so a run that draws nothing decodes nothing. Changing a
// pixel makes the pixels the texture's own. Pixel coordinates start at the lower left corner.
class Texture : public std::enable_shared_from_this<Texture> {
 public:
  // The longest side made or rendered (larger requests are clamped, with a log line).
  static constexpr int kMaxSide = 8192;
  // Clamps a requested side to 1..kMaxSide (logging a clamp from above).
  static int ClampSide(int side);

  // A transparent texture; sides are clamped to 1..kMaxSide.
  static std::shared_ptr<Texture> Create(int width, int height);
  // Pixels given row by row from the bottom; a size that does not match yields none.
  static std::shared_ptr<Texture> FromPixels(int width, int height,
                                             std::span<const Color32> pixels);
  // PNG or JPEG data (SVG data too, at its own size), decoded on demand. Data that is not a
  // whole PNG or JPEG file (cut short, another format) or declares sides above kMaxSide
  // yields none and a log line; a file whose compressed data proves bad when decoded shows
  // transparent pixels, with a log line.
  static std::shared_ptr<Texture> LoadImage(std::span<const std::uint8_t> bytes);
  static std::shared_ptr<Texture> LoadImageFile(const std::string& path);
  // SVG data at width x height pixels (0 for one side keeps the aspect ratio; both 0: the
  // document's own size; both set: fitted inside, keeping the aspect ratio), decoded on
  // demand and drawn from a copy rendered at the size it is drawn. A picture that would have
  // a side above kMaxSide is made smaller to fit, with a log line. Data with no <svg> tag of
  // a size yields none and a log line; a document that cannot be rendered shows transparent
  // pixels, with a log line.
  static std::shared_ptr<Texture> LoadSvg(std::span<const std::uint8_t> bytes, int width,
                                          int height);
  static std::shared_ptr<Texture> LoadSvgFile(const std::string& path, int width, int height);
  // A texture of width x height (clamped to 1..kMaxSide) decoded from `source` on demand;
  // `pixels` (rows from the top, width x height of them) when they are already at hand.
  static std::shared_ptr<Texture> FromSource(int width, int height,
                                             std::shared_ptr<const TextureSource> source,
                                             std::vector<Color32> pixels = {});

  int width() const { return width_; }
  int height() const { return height_; }
  // Unique for the process; with version(), what drawing backends key their copies by.
  std::uint64_t uid() const { return uid_; }
  // Rises on every Apply (and on LoadImage into this texture).
  std::uint64_t version() const { return version_; }
  FilterMode filterMode = FilterMode::Bilinear;

  // x to the right, y up from the bottom row; outside the texture reads clear.
  Color32 GetPixel32(int x, int y) const;
  Color GetPixel(int x, int y) const { return Color::FromColor32(GetPixel32(x, y)); }
  // Every pixel, row by row from the bottom.
  std::vector<Color32> GetPixels32() const;
  // Writes outside the texture are ignored; changes reach the screen after Apply.
  void SetPixel32(int x, int y, Color32 c);
  void SetPixel(int x, int y, Color c) { SetPixel32(x, y, c.ToColor32()); }
  // Row by row from the bottom; false (and no change) when the count is not width x height.
  bool SetPixels32(std::span<const Color32> pixels);
  void Apply() { ++version_; }
  // Replaces size and pixels with the decoded image; false (texture unchanged) on bad data.
  bool LoadImageInto(std::span<const std::uint8_t> bytes);

  // A separate texture with the same pixels.
  std::shared_ptr<Texture> Clone() const;
  // PNG bytes with alpha; empty on failure.
  std::vector<std::uint8_t> EncodeToPNG() const;
  // Replaces the file at `path` with the PNG through a temporary file (WriteFileAtomically);
  // false, logged, with the old file left as it was, on failure.
  bool SavePNG(const std::string& path) const;

  // Pixels in memory order: rows from the top, RGBA bytes (what SDL surfaces use); decoded
  // first when the texture decodes on demand.
  const std::vector<Color32>& rawPixels() const;

  // True while the pixels come from a source (nothing has changed them).
  bool decodesOnDemand() const { return source_ != nullptr; }
  // True when the pixels are in memory now.
  bool pixelsHeld() const { return held_; }

  // For drawing backends. The size to upload a copy at when drawn at `scale` of the
  // texture's size: vector art renders at the drawn size, in halving steps; everything else
  // at its own size.
  glm::ivec2 DeviceSize(float scale) const;
  // Rises whenever the texture lets go of its pixels or they become its own: copies made
  // before are stale.
  std::uint64_t residency() const { return residency_; }
  // Pixels (rows from the top) for a device copy of `size`, which the device then holds and
  // is counted for; a texture that decodes on demand hands its memory copy over.
  std::vector<Color32> PixelsForDevice(glm::ivec2 size) const;
  // A device drew its copy: the texture counts as recently used.
  void NoteDrawn() const;
  // The device let go of a copy of `size` taken at `residency`.
  void DeviceCopyGone(glm::ivec2 size, std::uint64_t residency) const;

  Texture(int width, int height, std::vector<Color32> topDownPixels);  // use the factories
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

 private:
  friend class TextureCache;
  void EnsurePixels() const;
  std::vector<Color32> Decode(glm::ivec2 size) const;
  // The pixels become the texture's own: no source, not counted, never let go.
  void Own();
  // Lets go of decoded pixels and of device copies (TextureCache only).
  void Release() const;
  std::size_t heldBytes() const;

  int width_;
  int height_;
  mutable std::vector<Color32> pixels_;
  mutable bool held_ = true;  // pixels_ holds the pixels
  std::shared_ptr<const TextureSource> source_;
  mutable std::size_t deviceBytes_ = 0;
  mutable std::uint64_t residency_ = 0;
  mutable bool failed_ = false;  // the source failed once: transparent from then on
  // TextureCache's bookkeeping.
  mutable std::list<const Texture*>::iterator slot_;
  mutable bool listed_ = false;
  mutable std::uint64_t usedInFrame_ = 0;
  std::uint64_t uid_;
  std::uint64_t version_ = 1;
};

}  // namespace engine
