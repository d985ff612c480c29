/*
 * Makes sprites from SVG files and keeps them for the life of the program. A request is turned
 * into a text key of file, pixel size, pivot and colours; a known key returns the shared sprite at
 * once. Otherwise the SVG text is loaded, recoloured as plain text, rasterised at the wanted size
 * and wrapped in a sprite.
 */
#include "content/templates/ArtLibrary.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <map>
#include <span>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

// The text between matches is copied whole.
std::string ArtLibrary::Recoloured(const std::string& text, const Recolour& recolour) {
  // The first characters of all keys let the search jump from one candidate to the next. Empty
  // keys are left out here and below: they would match everywhere without moving the search
  // forward.
  std::string starts;
  for (const auto& pair : recolour)
    if (!pair.first.empty()) starts += pair.first.front();
  if (starts.empty()) return text;
  std::string out;
  out.reserve(text.size());
  std::size_t copied = 0;
  for (std::size_t at = text.find_first_of(starts); at != std::string::npos;
       at = text.find_first_of(starts, at)) {
    const auto match = std::find_if(recolour.begin(), recolour.end(), [&](const auto& pair) {
      return !pair.first.empty() && text.compare(at, pair.first.size(), pair.first) == 0;
    });
    if (match == recolour.end()) {
      ++at;
      continue;
    }
    out.append(text, copied, at - copied);
    out += match->second;
    // The search goes on behind the key in the source text, so inserted colours are not looked at
    // again: with A to B and B to C, "A B" becomes "B C".
    at += match->first.size();
    copied = at;
  }
  out.append(text, copied);
  return out;
}

std::shared_ptr<engine::Sprite> ArtLibrary::Sprite(std::string_view file, glm::vec2 size,
                                                   const Recolour& recolour, glm::vec2 pivot) {
  static std::map<std::string, std::shared_ptr<engine::Sprite>> cache;
  // At least one pixel, so a tiny size still gives a valid picture.
  const int width = std::max(1, static_cast<int>(std::lround(size.x * kPixelsPerUnit)));
  const int height = std::max(1, static_cast<int>(std::lround(size.y * kPixelsPerUnit)));
  // "file@WxH/px,py" (the pivot's bits) and "/from=to" per colour, built without formatting:
  // most calls are lookups of sprites made before.
  std::string key(file);
  key.reserve(file.size() + 32 + recolour.size() * 16);
  const auto number = [&key](auto value) {
    char digits[32];
    key.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
  };
  key += '@';
  number(width);
  key += 'x';
  number(height);
  key += '/';
  number(std::bit_cast<std::uint32_t>(pivot.x));
  key += ',';
  number(std::bit_cast<std::uint32_t>(pivot.y));
  for (const auto& [from, to] : recolour) {
    key += '/';
    key += from;
    key += '=';
    key += to;
  }
  if (const auto it = cache.find(key); it != cache.end()) return it->second;

  std::shared_ptr<engine::Sprite> sprite;
  if (const auto text = engine::Resources::LoadText("art/" + std::string(file) + ".svg")) {
    const std::string svg = Recoloured(*text, recolour);
    const auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(svg.data()), svg.size());
    // Pixels per unit come from the rounded width, which keeps the sprite exactly as wide as
    // asked: 0.9 units give 57.6, rounded to 58 pixels, and 58 / 0.9 is about 64.4.
    if (auto texture = engine::Texture::LoadSvg(bytes, width, height))
      sprite =
          engine::Sprite::Create(std::move(texture), pivot, static_cast<float>(width) / size.x);
  } else {
    engine::Log::Warning("Art '{}' is missing", file);
  }
  // A null result is stored too, so a missing file is not read or reported again for the same key.
  cache[key] = sprite;
  return sprite;
}

std::shared_ptr<engine::Sprite> ArtLibrary::WhiteSquare() {
  static const std::shared_ptr<engine::Sprite> sprite = [] {
    auto texture = engine::Texture::Create(4, 4);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) texture->SetPixel(x, y, engine::Color::white());
    texture->Apply();
    // Four pixels at four pixels per unit make one unit.
    return engine::Sprite::Create(std::move(texture), glm::vec2(0.5f), 4.0f);
  }();
  return sprite;
}
