/*
 * Encodes pixels as a PNG in memory through libpng. EncodePng checks the size, builds the row
 * pointers and owns the buffers, while Write runs the libpng calls and Append collects their
 * bytes. A libpng error jumps back into Write, which returns false so that EncodePng still frees
 * the structs.
 */
#include "engine/render/PngEncoder.h"

#include <png.h>

#include <csetjmp>

namespace engine {
namespace {

void Append(png_structp png, png_bytep data, png_size_t length) {
  auto& out = *static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  out.insert(out.end(), data, data + length);
}

// Given no flush function, libpng would use its default, which treats the io pointer as a FILE.
void NoFlush(png_structp) {}

// libpng reports through longjmp; nothing with a destructor lives in the frame it jumps to.
bool Write(png_structp png, png_infop info, png_bytepp rows, int width, int height,
           std::vector<std::uint8_t>& out) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_write_fn(png, &out, Append, NoFlush);
  png_set_compression_level(png, 1);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE,
               PNG_FILTER_TYPE_BASE);
  png_write_info(png, info);
  png_write_image(png, rows);
  png_write_end(png, nullptr);
  return true;
}

}  // namespace

std::vector<std::uint8_t> EncodePng(std::span<const Color32> pixels, int width, int height,
                                    std::string& error) {
  static_assert(sizeof(Color32) == 4);
  if (width <= 0 || height <= 0 ||
      pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
    error = "no pixels to encode";
    return {};
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  std::vector<png_bytep> rows(static_cast<std::size_t>(height));
  // libpng takes non-const rows but only reads them when writing, so the cast leaves the caller's
  // pixels unchanged.
  for (std::size_t y = 0; y < rows.size(); ++y)
    rows[y] = reinterpret_cast<png_bytep>(
        const_cast<Color32*>(pixels.data() + y * static_cast<std::size_t>(width)));
  std::vector<std::uint8_t> out;
  const bool written = info && Write(png, info, rows.data(), width, height, out);
  // Runs on success and failure alike, and accepts null when a create call failed.
  png_destroy_write_struct(&png, &info);
  if (written) return out;
  error = "the PNG writer failed";
  return {};
}

}  // namespace engine
