#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <span>

namespace engine {

// Sizes read from the first bytes of an image, before anything is decoded: a small file can
// declare a picture of many gigabytes, and decoders allocate the whole picture first.

// The width and height in pixels a PNG or JPEG file declares; none when the bytes are not
// one or the header is cut short.
std::optional<glm::ivec2> DeclaredImageSize(std::span<const std::uint8_t> bytes);

// True when the bytes hold a whole PNG file (its chunks laid end to end up to IEND) or a
// JPEG file that reaches its end marker: a file cut short is refused before decoding starts,
// without decoding anything.
bool WholeImageFile(std::span<const std::uint8_t> bytes);

// The size in pixels an SVG document has on its own: its <svg> tag's width and height
// (plain numbers, px, pt, pc, mm, cm or in), each taken from the viewBox when absent or a
// percentage. None when there is no <svg> tag or a side cannot be told.
std::optional<glm::vec2> SvgDocumentSize(std::span<const std::uint8_t> bytes);

}  // namespace engine
