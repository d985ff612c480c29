#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Color.h"

namespace engine {

enum class FilterMode : std::uint8_t { Point, Bilinear };

// A 2-D image with 8-bit RGBA pixels, shared by sprites, text and the UI. The pixels are kept
// in memory (drawing backends upload their own copy on first use and after Apply), so every
// texture can be read, changed and encoded. Pixel coordinates start at the lower left corner.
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
  // Decodes PNG or JPEG data (SVG data too, at its own size); bad data, another format, or a
  // picture declaring sides above kMaxSide yields none and a log line.
  static std::shared_ptr<Texture> LoadImage(std::span<const std::uint8_t> bytes);
  static std::shared_ptr<Texture> LoadImageFile(const std::string& path);
  // Renders SVG data at width x height pixels (0 for one side keeps the aspect ratio; both 0:
  // the document's own size; both set: fitted inside, keeping the aspect ratio). A picture
  // that would have a side above kMaxSide is made smaller to fit, with a log line. Bad data
  // yields none and a log line.
  static std::shared_ptr<Texture> LoadSvg(std::span<const std::uint8_t> bytes, int width,
                                          int height);
  static std::shared_ptr<Texture> LoadSvgFile(const std::string& path, int width, int height);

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

  // Pixels in memory order: rows from the top, RGBA bytes (what SDL surfaces use).
  const std::vector<Color32>& rawPixels() const { return pixels_; }

  Texture(int width, int height, std::vector<Color32> topDownPixels);  // use the factories

 private:
  int width_;
  int height_;
  std::vector<Color32> pixels_;
  std::uint64_t uid_;
  std::uint64_t version_ = 1;
};

}  // namespace engine
