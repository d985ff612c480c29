#include "engine/render/ImageHeader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
namespace {

std::uint32_t Big(std::span<const std::uint8_t> bytes, std::size_t at, std::size_t count) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < count; ++i) value = (value << 8) | bytes[at + i];
  return value;
}

int ToInt(std::uint32_t value) {
  return static_cast<int>(std::min<std::uint32_t>(value, std::numeric_limits<int>::max()));
}

std::optional<glm::ivec2> PngSize(std::span<const std::uint8_t> bytes) {
  static constexpr std::array<std::uint8_t, 16> kStart{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                                       0,    0,   0,   13,  'I',  'H',  'D',  'R'};
  if (bytes.size() < 24 || !std::equal(kStart.begin(), kStart.end(), bytes.begin()))
    return std::nullopt;
  return glm::ivec2{ToInt(Big(bytes, 16, 4)), ToInt(Big(bytes, 20, 4))};
}

// Walks the JPEG's marker segments to its frame header (SOF0 to SOF15).
std::optional<glm::ivec2> JpegSize(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8) return std::nullopt;
  std::size_t i = 2;
  while (i + 1 < bytes.size()) {
    if (bytes[i] != 0xFF) {  // stray bytes between segments, skipped as decoders do
      ++i;
      continue;
    }
    const std::uint8_t marker = bytes[i + 1];
    if (marker == 0xFF) {  // fill byte
      ++i;
      continue;
    }
    i += 2;
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length
    if (marker == 0xD9 || marker == 0xDA || i + 2 > bytes.size()) return std::nullopt;
    const std::uint32_t length = Big(bytes, i, 2);
    if (length < 2) return std::nullopt;
    const bool frame =
        marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      // Length, precision, then height and width.
      if (i + 7 > bytes.size()) return std::nullopt;
      return glm::ivec2{ToInt(Big(bytes, i + 5, 2)), ToInt(Big(bytes, i + 3, 2))};
    }
    i += length;
  }
  return std::nullopt;
}

bool WholePng(std::span<const std::uint8_t> bytes) {
  for (std::size_t at = 8; at + 12 <= bytes.size();) {
    const std::uint64_t length = Big(bytes, at, 4);
    const bool end = Big(bytes, at + 4, 4) == 0x49454E44u;  // "IEND"
    if (length > bytes.size() - at - 12) return false;
    if (end) return true;
    at += 12 + static_cast<std::size_t>(length);
  }
  return false;
}

bool WholeJpeg(std::span<const std::uint8_t> bytes) {
  // The end marker, where trailing padding may follow it.
  for (std::size_t i = bytes.size(); i >= 4; --i)
    if (bytes[i - 2] == 0xFF && bytes[i - 1] == 0xD9) return true;
  return false;
}

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

bool IsBlank(char c) {
  return IsSpace(c) || c == '\v' || c == '\f';
}

// The attribute text of every <svg> start tag, found as SDL_image's parser finds elements:
// each runs from a '<' to the next '>', and its name runs to the first blank.
std::vector<std::string_view> SvgTags(std::string_view text) {
  std::vector<std::string_view> tags;
  for (std::size_t open = text.find('<'); open != std::string_view::npos;) {
    const std::size_t close = text.find('>', open + 1);
    if (close == std::string_view::npos) break;
    std::string_view element = text.substr(open + 1, close - open - 1);
    while (!element.empty() && IsBlank(element.front())) element.remove_prefix(1);
    std::size_t nameEnd = 0;
    while (nameEnd < element.size() && !IsBlank(element[nameEnd])) ++nameEnd;
    if (element.substr(0, nameEnd) == "svg") tags.push_back(element.substr(nameEnd));
    open = text.find('<', close + 1);
  }
  return tags;
}

// The value of the attribute `name` in a tag, split into attributes as SDL_image's parser
// splits it: a name runs to a blank or '=', its value is the next quoted text, and a later
// attribute of the same name replaces an earlier one.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
  std::optional<std::string_view> found;
  std::size_t i = 0;
  while (i < tag.size()) {
    while (i < tag.size() && IsBlank(tag[i])) ++i;
    if (i >= tag.size() || tag[i] == '/') break;
    const std::size_t nameStart = i;
    while (i < tag.size() && !IsBlank(tag[i]) && tag[i] != '=') ++i;
    const std::string_view attribute = tag.substr(nameStart, i - nameStart);
    if (i < tag.size()) ++i;
    while (i < tag.size() && tag[i] != '"' && tag[i] != '\'') ++i;
    if (i >= tag.size()) break;
    const char quote = tag[i++];
    const std::size_t close = std::min(tag.find(quote, i), tag.size());
    if (attribute == name) found = tag.substr(i, close - i);
    i = close + 1;
  }
  return found;
}

// A positive, finite number at the start of `text`; `rest` is what follows it.
std::optional<float> Number(std::string_view text, std::string_view& rest) {
  float value = 0.0f;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || !std::isfinite(value) || value <= 0.0f) return std::nullopt;
  rest = text.substr(static_cast<std::size_t>(end - text.data()));
  return value;
}

// A length in pixels at 96 per inch.
std::optional<float> Length(std::string_view text) {
  static constexpr std::pair<std::string_view, float> kUnits[] = {
      {"", 1.0f},         {"px", 1.0f},       {"pt", 96.0f / 72.0f}, {"pc", 16.0f},
      {"mm", 96 / 25.4f}, {"cm", 96 / 2.54f}, {"in", 96.0f}};
  std::string_view unit;
  const auto value = Number(Trim(text), unit);
  if (!value) return std::nullopt;
  unit = Trim(unit);
  for (const auto& [name, factor] : kUnits)
    if (unit == name) return *value * factor;
  return std::nullopt;
}

// The width and height of a viewBox ("x y width height", spaces or commas between).
std::optional<glm::vec2> ViewBoxSize(std::string_view text) {
  std::array<float, 4> values{};
  std::size_t i = 0;
  for (float& v : values) {
    while (i < text.size() && (IsSpace(text[i]) || text[i] == ',')) ++i;
    const auto [end, ec] = std::from_chars(text.data() + i, text.data() + text.size(), v);
    if (ec != std::errc() || !std::isfinite(v)) return std::nullopt;
    i = static_cast<std::size_t>(end - text.data());
  }
  if (!(values[2] > 0.0f && values[3] > 0.0f)) return std::nullopt;
  return glm::vec2{values[2], values[3]};
}

}  // namespace

std::optional<glm::ivec2> DeclaredImageSize(std::span<const std::uint8_t> bytes) {
  if (auto size = PngSize(bytes)) return size;
  return JpegSize(bytes);
}

bool WholeImageFile(std::span<const std::uint8_t> bytes) {
  if (PngSize(bytes)) return WholePng(bytes);
  if (JpegSize(bytes)) return WholeJpeg(bytes);
  return false;
}

std::optional<glm::vec2> SvgDocumentSize(std::span<const std::uint8_t> bytes) {
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  // Every <svg> element sets the attributes it has, a later one over an earlier.
  std::optional<std::string_view> width, height, viewBoxText;
  const auto tags = SvgTags(text);
  if (tags.empty()) return std::nullopt;
  for (const std::string_view tag : tags) {
    if (const auto value = Attribute(tag, "width")) width = value;
    if (const auto value = Attribute(tag, "height")) height = value;
    if (const auto value = Attribute(tag, "viewBox")) viewBoxText = value;
  }
  // Each side from its attribute, else (absent or a percentage) from the viewBox.
  const auto viewBox = viewBoxText ? ViewBoxSize(*viewBoxText) : std::nullopt;
  auto side = [&](const std::optional<std::string_view>& value, int axis) -> std::optional<float> {
    if (value) {
      if (const auto length = Length(*value)) return length;
      // A percentage gives no size of its own; any other unit is not one we can tell.
      if (!Trim(*value).ends_with('%')) return std::nullopt;
    }
    if (viewBox) return (*viewBox)[axis];
    return std::nullopt;
  };
  const auto w = side(width, 0), h = side(height, 1);
  if (!w || !h) return std::nullopt;
  return glm::vec2{*w, *h};
}

}  // namespace engine
