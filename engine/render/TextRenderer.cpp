#include "engine/render/TextRenderer.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/render/Fonts.h"
#include "engine/render/SdlHandles.h"
#include "engine/render/SdlSurfaces.h"

namespace engine {
namespace {

struct Entry {
  std::shared_ptr<Texture> texture;
  std::uint64_t lastUse = 0;
};

struct Cache {
  std::unordered_map<std::string, Entry> entries;
  std::uint64_t clock = 0;
};

Cache& TheCache() {
  static Cache cache;
  return cache;
}

std::string KeyOf(std::string_view text, const TextStyle& style, TextScript script) {
  std::string key = std::to_string(style.pixelSize) + '/' + std::to_string(style.wrapWidth) + '/' +
                    std::to_string(static_cast<int>(style.align)) + '/' +
                    std::to_string(static_cast<int>(script)) + '/';
  key.append(text);
  return key;
}

void Evict(Cache& cache) {
  if (cache.entries.size() <= TextRenderer::kCacheCapacity) return;
  std::vector<std::uint64_t> uses;
  uses.reserve(cache.entries.size());
  for (const auto& [key, e] : cache.entries) uses.push_back(e.lastUse);
  // Drop the oldest quarter at once, so eviction is rare.
  auto cut = uses.begin() + static_cast<std::ptrdiff_t>(uses.size() / 4);
  std::nth_element(uses.begin(), cut, uses.end());
  const std::uint64_t limit = *cut;
  std::erase_if(cache.entries, [&](const auto& kv) { return kv.second.lastUse < limit; });
}

std::shared_ptr<Texture> Draw(const std::string& text, const TextStyle& style, TextScript script) {
  TTF_Font* font = Fonts::Get(script, style.pixelSize);
  if (!font) return nullptr;
  TTF_SetFontWrappedAlign(font, style.align == TextAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                : style.align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                  : TTF_WRAPPED_ALIGN_LEFT);
  const SDL_Color white{255, 255, 255, 255};
  SurfacePtr surface(TTF_RenderUTF8_Blended_Wrapped(
      font, text.c_str(), white, static_cast<Uint32>(std::max(style.wrapWidth, 0))));
  if (!surface) {
    Log::Error("text: cannot draw '{}': {}", text.substr(0, 40), TTF_GetError());
    return nullptr;
  }
  auto texture = TextureFromSurface(*surface);
  if (texture) texture->filterMode = FilterMode::Bilinear;
  return texture;
}

}  // namespace

std::shared_ptr<Texture> TextRenderer::Render(std::string_view utf8, const TextStyle& style) {
  return Render(utf8, style, ScriptOfText(utf8));
}

std::shared_ptr<Texture> TextRenderer::Render(std::string_view utf8, const TextStyle& style,
                                              TextScript script) {
  // SDL_ttf stops at a NUL byte: what follows one is not drawn.
  utf8 = utf8.substr(0, utf8.find('\0'));
  if (utf8.empty()) return nullptr;
  Cache& cache = TheCache();
  const std::string key = KeyOf(utf8, style, script);
  if (auto it = cache.entries.find(key); it != cache.entries.end()) {
    it->second.lastUse = ++cache.clock;
    return it->second.texture;
  }
  auto texture = Draw(std::string(utf8), style, script);
  if (!texture) return nullptr;
  cache.entries[key] = Entry{texture, ++cache.clock};
  Evict(cache);
  return texture;
}

std::size_t TextRenderer::cacheSize() {
  return TheCache().entries.size();
}

void TextRenderer::ClearCache() {
  TheCache().entries.clear();
}

}  // namespace engine
