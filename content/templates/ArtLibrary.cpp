#include "content/templates/ArtLibrary.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <span>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace {

// Every key replaced in one pass, so a new colour that equals another key stays as it is.
std::string Recoloured(const std::string& text, const ArtLibrary::Recolour& recolour) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const auto match = std::find_if(recolour.begin(), recolour.end(), [&](const auto& pair) {
      return text.compare(at, pair.first.size(), pair.first) == 0;
    });
    if (match == recolour.end()) {
      out += text[at++];
      continue;
    }
    out += match->second;
    at += match->first.size();
  }
  return out;
}

}  // namespace

std::shared_ptr<engine::Sprite> ArtLibrary::Sprite(std::string_view file, glm::vec2 size,
                                                   const Recolour& recolour, glm::vec2 pivot) {
  static std::map<std::string, std::shared_ptr<engine::Sprite>> cache;
  const int width = std::max(1, static_cast<int>(std::lround(size.x * kPixelsPerUnit)));
  const int height = std::max(1, static_cast<int>(std::lround(size.y * kPixelsPerUnit)));
  std::string key = fmt::format("{}@{}x{}/{},{}", file, width, height, pivot.x, pivot.y);
  for (const auto& [from, to] : recolour) key += fmt::format("/{}={}", from, to);
  if (const auto it = cache.find(key); it != cache.end()) return it->second;

  std::shared_ptr<engine::Sprite> sprite;
  if (const auto text = engine::Resources::LoadText("art/" + std::string(file) + ".svg")) {
    const std::string svg = Recoloured(*text, recolour);
    const auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(svg.data()), svg.size());
    if (auto texture = engine::Texture::LoadSvg(bytes, width, height))
      sprite =
          engine::Sprite::Create(std::move(texture), pivot, static_cast<float>(width) / size.x);
  } else {
    engine::Log::Warning("Art '{}' is missing", file);
  }
  cache[key] = sprite;
  return sprite;
}

std::shared_ptr<engine::Sprite> ArtLibrary::WhiteSquare() {
  static const std::shared_ptr<engine::Sprite> sprite = [] {
    auto texture = engine::Texture::Create(4, 4);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) texture->SetPixel(x, y, engine::Color::white());
    texture->Apply();
    return engine::Sprite::Create(std::move(texture), glm::vec2(0.5f), 4.0f);
  }();
  return sprite;
}
